// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader is told: every control of every screen by name, role and state,
// reached through the accessibility tree, and every message box as an alert.
#include "support.h"

#include "runtime/help.h"
#include "runtime/messagebox.h"
#include "screens/about.h"
#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/endform.h"
#include "screens/gameover.h"
#include "screens/inn.h"
#include "screens/mountain.h"
#include "screens/store.h"
#include "screens/story.h"
#include "screens/swamp.h"
#include "screens/temple.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"
#include "state/rnd.h"
#include "state/thispublic.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include <array>

using namespace ThisPublic;

using Action = std::function<void()>;
// Lets an Action be a column of test data, so a row can carry code to run before its step and as
// the step itself.
Q_DECLARE_METATYPE(Action)

namespace {

// Waits until no news waits for a screen to be presented.
bool allSaid()
{
    // Polls for up to five seconds; false if news is still waiting then.
    return QTest::qWaitFor([] { return !runtime::announcementsWaiting(); }, 5000);
}

// Walks the accessibility tree depth first from node, recording each QObject reached and the
// interface it was reached through. A node with no object is walked through but not recorded, and
// a null child ends only its own branch.
void collect(QAccessibleInterface *node, QSet<QObject *> &reached, QHash<QObject *, QAccessibleInterface *> &nodes)
{
    if (!node)
        return;
    if (QObject *object = node->object()) {
        reached.insert(object);
        nodes.insert(object, node);
    }
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), reached, nodes);
}

// The role, name and states a control should present, from the control itself.
struct Expected {
    QAccessible::Role role;
    QString name;
};

// A check box or label with an accessibleName set is expected to present that name. Otherwise a
// button presents its text with the access-key mark taken out, and a label presents its text as
// printed. Any other kind of widget gets NoRole, which the caller skips.
Expected expectedFor(QWidget *control)
{
    if (auto *radio = qobject_cast<QRadioButton *>(control))
        return {QAccessible::RadioButton, runtime::withoutAccessKey(radio->text())};
    if (auto *box = qobject_cast<QCheckBox *>(control)) // the Store's say their price as well
        return {QAccessible::CheckBox,
                box->accessibleName().isEmpty() ? runtime::withoutAccessKey(box->text()) : box->accessibleName()};
    if (auto *button = qobject_cast<QPushButton *>(control))
        return {QAccessible::Button, runtime::withoutAccessKey(button->text())};
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return {QAccessible::Grouping, frame->title()};
    if (auto *label = qobject_cast<QLabel *>(control)) // a printed abbreviation is said in words
        return {QAccessible::StaticText, label->accessibleName().isEmpty() ? label->text() : label->accessibleName()};
    return {QAccessible::NoRole, {}};
}

} // namespace

class TestAccessibility : public GameTest
{
    Q_OBJECT

private slots:
    // Each test starts from a new game with the shown stats updated, on top of the fixture's own
    // reset.
    void init()
    {
        GameTest::init();
        NewGame();
        UpdateStats();
    }

    // A caption read aloud is the caption as Qt shows it.
    void aCaptionIsReadWithoutItsAccessKeyMark_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("read");
        // clang-format off
        const QList<std::array<const char *, 3>> cases = {
            {"a marked letter",                "&Train",          "Train"},
            {"a mark inside",                  "Lea&ve",          "Leave"},
            {"a doubled mark is an ampersand", "Salt && Pepper",  "Salt & Pepper"},
            {"an ampersand, then the mark",    "&&&Run",          "&Run"},
            {"a mark at the end",              "Quit&",           "Quit"},
            {"no mark",                        "Story",           "Story"},
            {"nothing",                        "",                ""},
            {"beyond Latin-1",                 "&Über den Fluss", "Über den Fluss"},
        };
        // clang-format on
        for (const auto &[name, caption, read] : cases)
            QTest::addRow("%s", name) << QString::fromUtf8(caption) << QString::fromUtf8(read);
    }

    // For example, "&&&Run": the doubled mark becomes one ampersand and the mark before R is
    // dropped, which leaves "&Run".
    void aCaptionIsReadWithoutItsAccessKeyMark()
    {
        QFETCH(QString, caption);
        QFETCH(QString, read);
        QCOMPARE(runtime::withoutAccessKey(caption), read);
    }

    void everyControlIsNamedWithItsRoleAndState_data() { addEveryScreenAsARow(); }

    // Shows the screen and collects everything the accessibility tree reaches from its window.
    // Then it checks each named control of a known kind: that it was reached, and its role, name,
    // disabled state and, for checkable buttons, its checked state.
    void everyControlIsNamedWithItsRoleAndState()
    {
        QFETCH(QString, screen);
        runtime::Screen &shown = showScreen(screen);
        if (auto *store = dynamic_cast<Store *>(&shown))
            store->WeaponCheck->setChecked(true); // one box ticked, one not
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&shown);
        QVERIFY(window);
        QCOMPARE(window->text(QAccessible::Name), shown.windowTitle());
        QCOMPARE(window->role(), QAccessible::Dialog); // so its text is read when it opens
        QSet<QObject *> reached;
        QHash<QObject *, QAccessibleInterface *> nodes;
        collect(window, reached, nodes);

        int checked = 0;
        for (QWidget *control : shown.findChildren<QWidget *>()) {
            const Expected expected = expectedFor(control);
            // Controls of other kinds, unnamed controls and Qt's own internal children, whose
            // objectName starts with qt_, are not checked.
            if (expected.role == QAccessible::NoRole || control->objectName().isEmpty()
                || control->objectName().startsWith("qt_"))
                continue;
            const QString what = screen + "." + control->objectName();
            QVERIFY2(reached.contains(control), qPrintable(what + " is not in the accessibility tree"));
            QAccessibleInterface *node = nodes.value(control);
            QCOMPARE(node->role(), expected.role);
            QVERIFY2(node->text(QAccessible::Name) == expected.name,
                     qPrintable(what + " is called '" + node->text(QAccessible::Name) + "'"));
            QCOMPARE(node->state().disabled, !control->isEnabled());
            if (qobject_cast<QRadioButton *>(control)) {
                // Read with the name of its group, once, not as labelled by it on every arrow key.
                QAccessibleInterface *group = node->parent();
                QCOMPARE(group->role(), QAccessible::Grouping);
                QVERIFY2(!group->text(QAccessible::Name).isEmpty(), qPrintable(what + " is in a group with no name"));
                QVERIFY2(node->relations(QAccessible::Label).isEmpty(), qPrintable(what + " is labelled by its group"));
            }
            if (auto *button = qobject_cast<QAbstractButton *>(control); button && button->isCheckable())
                QCOMPARE(bool(node->state().checked), button->isChecked());
            ++checked;
        }
        // At least two controls must have been checked, so a screen whose controls all went
        // unchecked cannot pass.
        QVERIFY(checked >= 2);

        // Only for screens with a menu bar; its first menu must be read as File.
        if (QMenuBar *bar = shown.menuBar()) {
            QAccessibleInterface *menus = QAccessible::queryAccessibleInterface(bar);
            QCOMPARE(menus->role(), QAccessible::MenuBar);
            QCOMPARE(menus->child(0)->text(QAccessible::Name), QStringLiteral("File"));
        }
    }

    // clang-format off
    void labelsSayWhatTheyShowNowInWords_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        QTest::newRow("health, the maximum printed first") << "Town" << "HealthLabel" << "Health: 10/3" << "Health: 3 of 10";
        QTest::newRow("gold, said as printed") << "Town" << "GoldLabel" << "Gold: 100" << "Gold: 100";
        QTest::newRow("a weapon's damage range") << "Store" << "WeaponLabel" << "Damage: 1-6" << "Damage: 1 to 6";
        QTest::newRow("the armor class") << "Store" << "ArmorLabel" << "AC: 8" << "Armor class: 8";
        QTest::newRow("the price of a night") << "Inn" << "CostLabel" << "10 Gp/night" << "10 gold pieces a night";
        QTest::newRow("the experience needed") << "Temple" << "Label" << "Exp Needed:" << "Experience needed:";
        QTest::newRow("armor and its price") << "Store" << "ArmorCheck" << "Armor" << "Armor, 300 gold";
        QTest::newRow("a weapon and its price") << "Store" << "WeaponCheck" << "Weapon" << "Weapon, 300 gold";
    }
    // clang-format on

    // The screens keep their printed forms; a screen reader hears the values of now, in words.
    void labelsSayWhatTheyShowNowInWords()
    {
        QFETCH(QString, screen);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        // Set before the screen opens, so the labels print from them: a WeaponDamage of 6 gives
        // "Damage: 1-6", and an ArmorClass of 8 gives "AC: 8".
        Health = 3;
        WeaponDamage = 6;
        ArmorClass = 8;
        runtime::Screen &opened = showScreen(screen);
        auto *control = opened.findChild<QWidget *>(label);
        QVERIFY(control);
        QCOMPARE(control->property("text").toString(), shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), said);
    }

    void aMessageBoxPresentsItsText()
    {
        // The alert itself goes out through the platform's accessibility bridge, which the
        // offscreen platform lacks; what the box presents to a reader is checked here.
        Form<Town>().Show();
        // Recording is switched off around the call so a real QMessageBox comes up for the
        // zero-time timer to find inside MsgBox's modal loop; it is switched back on afterward.
        runtime::recordMessagesInto(nullptr);
        QString name, description;
        bool textReachable = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
            name = node->text(QAccessible::Name);
            description = node->text(QAccessible::Description);
            QSet<QObject *> reached;
            QHash<QObject *, QAccessibleInterface *> nodes;
            collect(node, reached, nodes);
            for (QAccessibleInterface *child : std::as_const(nodes))
                textReachable |= child->role() == QAccessible::StaticText
                    && child->text(QAccessible::Name) == "You need more experience!";
            // Clicking Ok ends the box's loop so MsgBox returns and the checks below run.
            box->button(QMessageBox::Ok)->click();
        });
        runtime::MsgBox("You need more experience!");
        runtime::recordMessagesInto(&messages);
        QCOMPARE(name, QStringLiteral("Morvath"));
        QCOMPARE(description, QString()); // the text is read from its label, not twice
        QVERIFY(textReachable);
    }

    // clang-format off
    void theStatsKeySaysTheScreensValues_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("said");
        // Health is set to 7 by the test below, so a new game's maximum of 10 is said as "7 of
        // 10".
        const QString stats = "Level: 1. Health: 7 of 10. Gold: 100.";
        for (const char *screen : {"Town", "Crypt", "Mountain", "Swamp"})
            QTest::newRow(screen) << screen << stats;
        // The player's values apart from the monster's name, so as not to be heard as the Orc's.
        QTest::newRow("CombatForm") << "CombatForm" << "Creatrue: Orc. You: level 1, health 7 of 10, gold 100.";
        QTest::newRow("Temple") << "Temple" << stats + " Experience: 0. Experience needed: 500.";
        QTest::newRow("Inn") << "Inn" << stats + " A rest costs 10 gold pieces a night. You must kill the Dragon. You must kill the Lich. You must kill the Toad.";
        // A new game's weapon deals 1 to 4 and its armor class is 10; nothing is ticked, so the
        // cost is 0.
        QTest::newRow("Store") << "Store" << "Weapon damage: 1 to 4. Armor class: 10. Gold: 100. Cost of what is ticked: 0.";
        for (const char *screen : {"Title", "Story", "About", "Where", "GameOver", "EndForm"})
            QTest::newRow(screen) << screen << ""; // no values to say
    }
    // clang-format on

    void theStatsKeySaysTheScreensValues()
    {
        QFETCH(QString, screen);
        QFETCH(QString, said);
        Health = 7;
        runtime::Screen &shown = showScreen(screen);
        // Waits until the opening news is said, then clears it, so only what the stats key says is
        // compared. A screen with no values must say nothing at all, not an empty line.
        QTRY_VERIFY(!runtime::announcementsWaiting());
        announcements.clear(); // what opening the screen said
        press(shown, runtime::StatsKey);
        QCOMPARE(announcements, said.isEmpty() ? QStringList() : QStringList{said});
        QVERIFY(runtime::isShown(&shown)); // nothing else happened
    }

    void theHelpKeyListsTheKeysOnEveryScreen_data() { addEveryScreenAsARow(); }

    void theHelpKeyListsTheKeysOnEveryScreen()
    {
        QFETCH(QString, screen);
        runtime::Screen &shown = showScreen(screen);
        QWidget *focus = shown.focusWidget();
        QTRY_VERIFY(!runtime::announcementsWaiting());
        announcements.clear();
        press(shown, runtime::HelpKey);
        // With recording on, the help arrives as exactly one message: the general help text first
        // and the screen's own lines last, with no announcement. Focus and the modal script are
        // left as they were.
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(runtime::helpText()));
        QVERIFY(messages.first().endsWith(runtime::screenHelpText(shown)));
        QVERIFY(announcements.isEmpty());
        QVERIFY(runtime::isShown(&shown)); // the screen itself is left as it was
        QCOMPARE(shown.focusWidget(), focus);
        QCOMPARE(modalsLeft(), 0);
        const QString help = runtime::helpText();
        // Every key the game answers to must be named in the general help.
        for (const char *key : {"Tab", "Shift+Tab", "Arrow keys", "Space", "Enter", "Esc", "Alt", "F1", "F2",
                                "Ctrl+plus", "Ctrl+minus", "Ctrl+0"})
            QVERIFY2(help.contains(QLatin1String(key)), key);
    }

    void theHelpClosesWithEnterOrEsc_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void theHelpClosesWithEnterOrEsc()
    {
        QFETCH(int, key);
        Form<Town>().Show();
        // As with the message box above: a real box for the timer to find, closed by the row's
        // key, and afterward the Town must be visible with no modal left.
        runtime::recordMessagesInto(nullptr);
        QString text;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            QTest::keyClick(box, Qt::Key(key));
        });
        press(Form<Town>().get(), runtime::HelpKey);
        runtime::recordMessagesInto(&messages);
        QVERIFY(text.startsWith(runtime::helpText()));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Form<Town>().Visible());
    }

    void aRoundIsSaidWithTheHealthAsTheStatsKeySaysIt()
    {
        Form<Crypt>().Show();
        SetOrc();
        state::injectDraws({0.0f, 0.99f, 0.0f}); // a miss, then the Orc hits for 1
        QString round, healthLine;
        duringModal("CombatForm", [&](runtime::Screen &) {
            announcements.clear();
            click(Form<CombatForm>()->AttackButton);
            // The last announcement is the round's. value() gives an empty string when nothing was
            // said, so the comparison fails instead of reading past the list.
            round = announcements.value(announcements.size() - 1);
            QAccessibleInterface *health = QAccessible::queryAccessibleInterface(Form<CombatForm>()->HealthLabel);
            healthLine = health->text(QAccessible::Name);
            // Unloading the encounter ends its loop, so ShowModal below returns.
            Form<CombatForm>().Unload();
        });
        Form<CombatForm>().ShowModal();
        QCOMPARE(round, QStringLiteral("You miss. You are hit. Health: 9 of 10.")); // as the stats key says it
        // The label prints "Health: 10/9".
        QCOMPARE(healthLine, QStringLiteral("Health: 9 of 10"));
    }

    // clang-format off
    void everyActionIsHeard_data()
    {
        QTest::addColumn<Action>("before");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("said");
        // A new game's level and health, with the gold the row leaves; the row's own news follows.
        const QString town = "Level: 1. Health: 10 of 10. Gold: %1. ";
        QTest::newRow("Load at the Temple")
            << Action([] { Gold = 777; QVERIFY(SaveGame()); NewGame(); Form<Temple>().Show(); })
            << Action([] { click(Form<Temple>()->LoadButton); })
            << "Game loaded. Level: 1. Health: 10 of 10. Gold: 777. Experience: 0. Experience needed: 500.";
        QTest::newRow("the Inn left without a rest")
            << Action([] { Form<Inn>().Show(); })
            << Action([] { click(Form<Inn>()->OkButton); })
            << town.arg(100) + "You did not rest.";
        // Health 3 is restored to 10 and a night costs 10 gold, so 100 becomes 90.
        QTest::newRow("a night at the Inn")
            << Action([] { Health = 3; Form<Inn>().Show(); click(Form<Inn>()->YesOption); })
            << Action([] { click(Form<Inn>()->OkButton); })
            << town.arg(90) + "You rest for the night. Health: 10 of 10. Gold: 90.";
        QTest::newRow("a tick in the Store")
            << Action([] { Form<Store>().Show(); })
            << Action([] { click(Form<Store>()->ArmorCheck); })
            << "Armor, ticked. Cost: 100 gold.";
        // In a new game armor costs 100 and the weapon 200, so with both ticked and the armor
        // taken back, the cost said is the weapon's 200.
        QTest::newRow("a tick taken back")
            << Action([] { Form<Store>().Show(); click(Form<Store>()->ArmorCheck); click(Form<Store>()->WeaponCheck); })
            << Action([] { click(Form<Store>()->ArmorCheck); })
            << "Armor, not ticked. Cost: 200 gold.";
        // The armor's 100 gold is all a new game has, so gold falls to 0 and the armor class goes
        // from 10 to 9.
        QTest::newRow("armor bought")
            << Action([] { Form<Store>().Show(); click(Form<Store>()->ArmorCheck); })
            << Action([] { click(Form<Store>()->OkButton); })
            << town.arg(0) + "You bought better armor. Gold: 0. Your armor class is now 9.";
        // The weapon's 200 gold leaves 100 of 300, and its damage goes from 1 to 4 up to 1 to 5.
        QTest::newRow("a weapon bought")
            << Action([] { Gold = 300; Form<Store>().Show(); click(Form<Store>()->WeaponCheck); })
            << Action([] { click(Form<Store>()->OkButton); })
            << town.arg(100) + "You bought a better weapon. Gold: 100. Your weapon now deals 1 to 5 damage.";
        QTest::newRow("the pool sickens")
            << Action([] { Form<Swamp>().Show(); state::injectDraws({0.0f}); })
            << Action([] { click(Form<Swamp>()->DrinkButton); })
            << "Health: 9 of 10";
        QTest::newRow("a trapped coffin")
            << Action([] { Form<Crypt>().Show(); state::injectDraws({0.0f, 0.99f}); })
            << Action([] { click(Form<Crypt>()->OpenButton); })
            << "Health: 7 of 10";
        // Before the row's action shows the encounter, the click is queued for its loop; the kill
        // brings 100 gold to 110.
        QTest::newRow("a kill")
            << Action([this] {
                   Form<Crypt>().Show();
                   state::injectDraws({0.0f, 0.99f, 0.0f}); // an Orc of health 1, a hit for 1
                   duringModal("CombatForm", [](runtime::Screen &) { click(Form<CombatForm>()->AttackButton); });
               })
            << Action([] { SetOrc(); Form<CombatForm>().ShowModal(); })
            << "+10 gold, +15 experience. Gold: 110.";
        // On the Crypt, Alt+L is shared by Fight Lich and Leave, so it moves between them instead
        // of pressing either.
        QTest::newRow("a shared access key")
            << Action([] { Form<Crypt>().Show(); })
            << Action([] { press(Form<Crypt>().get(), Qt::Key_L, Qt::AltModifier); })
            << "Not pressed: another control shares this key. Space presses this one.";
    }
    // clang-format on

    // What each action changed is said once, in words, after the screen it is heard over.
    void everyActionIsHeard()
    {
        QFETCH(Action, before);
        QFETCH(Action, action);
        QFETCH(QString, said);
        // What the row's preparation said is waited for and cleared. The row's news must then be
        // the last announcement, said exactly once.
        before();
        QVERIFY(allSaid());
        announcements.clear();
        action();
        QVERIFY(allSaid());
        QCOMPARE(announcements.value(announcements.size() - 1), said);
        QCOMPARE(announcements.count(said), 1);
    }

    // clang-format off
    void aScreenIsPresentedBeforeItsNews_data()
    {
        QTest::addColumn<Action>("before");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("said");
        QTest::newRow("the Swamp, with its pool")
            << Action([] {}) << "Swamp"
            << "Inside the swamp you see a strange pool of water. Level: 1. Health: 10 of 10. Gold: 100.";
        QTest::newRow("the Inn, once the quest is done")
            << Action([] { DragonDead = LichDead = ToadDead = StatValue::boolean(true); }) << "Inn"
            << "Level: 1. Health: 10 of 10. Gold: 100. The quest is done: a new button, Go Home, ends the game.";
        QTest::newRow("the encounter, its short name said with the player's values")
            << Action([] {}) << "CombatForm" << "Creatrue: Orc. You: level 1, health 10 of 10, gold 100.";
        QTest::newRow("the Town")
            << Action([] {}) << "Town" << "Level: 1. Health: 10 of 10. Gold: 100.";
    }
    // clang-format on

    // Nothing is said as a screen opens: its values wait until its window is the active one
    // with the focus placed, so that a screen reader says its name and control first.
    void aScreenIsPresentedBeforeItsNews()
    {
        QFETCH(Action, before);
        QFETCH(QString, screen);
        QFETCH(QString, said);
        Form<Inn>().Show(); // the Inn's price and quests are told on a first visit only
        Form<Inn>().Unload();
        before();
        QVERIFY(allSaid());
        announcements.clear();
        runtime::Screen &shown = showScreen(screen);
        // Right after the screen is shown, before the event loop has run, nothing may have been
        // said. The news comes only while allSaid waits, by which time the window is active and
        // has a focused control.
        QCOMPARE(announcements, QStringList());
        QVERIFY(allSaid());
        QCOMPARE(announcements, QStringList{said});
        QCOMPARE(QApplication::activeWindow(), &shown);
        QVERIFY(shown.focusWidget());
    }

    void theMonstersNameIsHeardOnce_data()
    {
        QTest::addColumn<Action>("setMonster");
        QTest::addColumn<QString>("said");
        // The encounter's announcement holds "Creatrue: Orc.", so its label is taken to read
        // "Creatrue: " and the name. "Creatrue: Giant Toad" is three words and is read with the
        // screen; "Creatrue: Lich" is two, so it is said with the player's values.
        QTest::newRow("a name read with the screen")
            << Action(SetGiantToad) << "You: level 1, health 10 of 10, gold 100.";
        QTest::newRow("a name too short to be read with it")
            << Action(SetLich) << "Creatrue: Lich. You: level 1, health 10 of 10, gold 100.";
    }

    // A screen reader reads the encounter screen's labels of three words or more as it opens.
    void theMonstersNameIsHeardOnce()
    {
        QFETCH(Action, setMonster);
        QFETCH(QString, said);
        setMonster();
        Form<CombatForm>().Show();
        QVERIFY(allSaid());
        QVERIFY2(announcements == QStringList{said}, qPrintable(announcements.join(" | ")));
    }

    void theInnTellsItsQuestsOnceAndOnRequest()
    {
        // The first visit tells the quests. After leaving by Ok and coming back from the Town,
        // only the stats are said, and the stats key then gives the full line ending in the
        // quests.
        Form<Inn>().Show();
        QVERIFY(allSaid());
        click(Form<Inn>()->OkButton);
        QVERIFY(allSaid());
        announcements.clear();
        click(Form<Town>()->InnButton);
        QVERIFY(allSaid());
        QCOMPARE(announcements, QStringList{"Level: 1. Health: 10 of 10. Gold: 100."});
        press(Form<Inn>().get(), runtime::StatsKey);
        QVERIFY(announcements.last().endsWith("You must kill the Toad."));
    }

    // clang-format off
    void theHelpSaysWhatIsParticularToTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("line");
        QTest::newRow("no default or cancel button") << "Store" << "Enter presses only a focused button, and Esc does nothing here: Tab to the button you want.";
        QTest::newRow("no cancel button") << "Inn" << "Esc does nothing here.";
        QTest::newRow("a key shared at the Temple") << "Temple" << "Alt+L: Load or Leave, which share the key: it moves between them, Space presses the one reached.";
        QTest::newRow("a key shared in the Crypt") << "Crypt" << "Alt+L: Fight Lich or Leave, which share the key: it moves between them, Space presses the one reached.";
        QTest::newRow("a key of its own") << "Crypt" << "Alt+O: Open Coffin.";
        QTest::newRow("the menus") << "Title" << "Menus: the File menu, Alt+F; the Help menu, Alt+H. F10 opens the menu bar.";
    }
    // clang-format on

    void theHelpSaysWhatIsParticularToTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, line);
        // The screen's own help is split into lines, and the row's line must be one of them
        // exactly.
        const QStringList lines = runtime::screenHelpText(showScreen(screen)).split('\n');
        QVERIFY2(lines.contains(line), qPrintable(lines.join(" | ")));
    }

    void theMenuKeyOpensTheMenusByName()
    {
        runtime::Screen &title = showScreen("Title");
        QVERIFY(allSaid());
        announcements.clear();
        press(title, runtime::MenuKey);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget *menu = QApplication::activePopupWidget();
        QCOMPARE(menu->objectName(), QStringLiteral("mnuFile"));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(node->role(), QAccessible::PopupMenu);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("File"));
        QTRY_COMPARE(announcements, QStringList{"File menu"}); // a screen reader reads only the item chosen
        // The menu is closed by hand, and the title screen must still be shown after it.
        menu->close();
        QVERIFY(runtime::isShown(&title));
    }

    // clang-format off
    void afterADeathTheTownSaysItsOwnValues_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("said");
        QTest::newRow("Restore") << "Restore" << "Level: 1. Health: 10 of 10. Gold: 777.";
        QTest::newRow("Restart") << "Restart" << "Level: 1. Health: 10 of 10. Gold: 100.";
    }
    // clang-format on

    // The round that kills returns only after the game-over screen has closed: by then Restore
    // or Restart has brought the health back, and the round must not be read over the Town.
    void afterADeathTheTownSaysItsOwnValues()
    {
        QFETCH(QString, choice);
        QFETCH(QString, said);
        // Gold 777 is saved before a new game, so Restore brings back 777 and Restart a new game's
        // 100.
        Gold = 777;
        QVERIFY(SaveGame());
        NewGame();
        Health = 3;
        Form<Crypt>().Show();
        // Orc health 1; a miss and a hit for 1; a miss and a hit for 5
        state::injectDraws({0.0f, 0.0f, 0.999f, 0.0f, 0.0f, 0.999f, 0.99f});
        SetOrc();
        // Health 3 falls to 2 on the first round and below zero on the second, a hit for 5, so
        // GameOver opens inside the second click. Its action clears what was said so far and
        // clicks the row's choice.
        duringModal("GameOver", [&](runtime::Screen &) {
            announcements.clear();
            click(choice == "Restore" ? Form<GameOver>()->Restore : Form<GameOver>()->RestartButton);
        });
        duringModal("CombatForm", [&](runtime::Screen &) {
            click(Form<CombatForm>()->AttackButton);
            QCOMPARE(announcements.last(), QStringLiteral("You miss. You are hit. Health: 2 of 10."));
            click(Form<CombatForm>()->AttackButton);
        });
        Form<CombatForm>().ShowModal();
        // Once the encounter's loop returns, only the Town may still be loaded, and what it says
        // must be its own values after the choice.
        QCOMPARE(loadedScreens(), QStringList{"Town"});
        QVERIFY(allSaid());
        QCOMPARE(announcements, QStringList{said});
    }
};

// QTEST_MAIN calls GameTest::initMain before the application exists, then runs each private slot
// as a test, with init and cleanup around each one.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
