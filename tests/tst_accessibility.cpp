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

using namespace ThisPublic;

namespace {

// Walks the accessibility tree depth first, recording each interface under the QObject it
// presents. Interfaces with no object are still descended into, and null children are skipped.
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

// Only radio buttons, check boxes, push buttons, group boxes and labels get a role. Every other
// widget gets NoRole and is left out of the check.
Expected expectedFor(QWidget *control)
{
    if (auto *radio = qobject_cast<QRadioButton *>(control))
        return {QAccessible::RadioButton, runtime::withoutAccessKey(radio->text())};
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return {QAccessible::CheckBox, runtime::withoutAccessKey(box->text())};
    if (auto *button = qobject_cast<QPushButton *>(control))
        return {QAccessible::Button, runtime::withoutAccessKey(button->text())};
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return {QAccessible::Grouping, frame->title()};
    // For example, "AC: 8" is printed but its accessible name is "Armor class: 8", and that is
    // what the reader should hear.
    if (auto *label = qobject_cast<QLabel *>(control)) // a printed abbreviation is said in words
        return {QAccessible::StaticText, label->accessibleName().isEmpty() ? label->text() : label->accessibleName()};
    return {QAccessible::NoRole, {}};
}

} // namespace

class TestAccessibility : public GameTest
{
    Q_OBJECT

private slots:
    // Each test starts from a new game with the stats shown, so every screen has values to
    // present.
    void init()
    {
        GameTest::init();
        NewGame();
        UpdateStats();
    }

    void everyControlIsNamedWithItsRoleAndState_data() { addEveryScreenAsARow(); }

    void everyControlIsNamedWithItsRoleAndState()
    {
        QFETCH(QString, screen);
        runtime::Screen &shown = showScreen(screen);
        // Ticking one Store box makes both checked states appear among the controls compared
        // below.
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
            // Unnamed controls and Qt's own internal children, whose names begin with qt_, are not
            // checked.
            if (expected.role == QAccessible::NoRole || control->objectName().isEmpty()
                || control->objectName().startsWith("qt_"))
                continue;
            const QString what = screen + "." + control->objectName();
            QVERIFY2(reached.contains(control), qPrintable(what + " is not in the accessibility tree"));
            QAccessibleInterface *node = nodes.value(control);
            QCOMPARE(node->role(), expected.role);
            QVERIFY2(node->text(QAccessible::Name) == expected.name,
                     qPrintable(what + " is called '" + node->text(QAccessible::Name) + "'"));
            // A control disabled in the widget must also be reported disabled to the reader, and
            // an enabled one must not.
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
        // Guards against the loop passing with nothing checked, for example if no named control
        // matched.
        QVERIFY(checked >= 2);

        // Only screens that have a menu bar are checked, and the first menu must be File.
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
    }
    // clang-format on

    // The screens keep their printed forms; a screen reader hears the values of now, in words.
    void labelsSayWhatTheyShowNowInWords()
    {
        QFETCH(QString, screen);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        // Set before the screen opens so its labels print these values. With the new game's
        // maximum of 10, health 3 prints "Health: 10/3" and is said "Health: 3 of 10".
        Health = 3;
        WeaponDamage = 6;
        ArmorClass = 8;
        runtime::Screen &opened = showScreen(screen);
        auto *control = opened.findChild<QLabel *>(label);
        QVERIFY(control);
        QCOMPARE(control->text(), shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), said);
    }

    void aMessageBoxPresentsItsText()
    {
        // The alert itself goes out through the platform's accessibility bridge, which the
        // offscreen platform lacks; what the box presents to a reader is checked here.
        Form<Town>().Show();
        // With recording off, MsgBox opens a real modal QMessageBox, and it does not return until
        // that box closes.
        runtime::recordMessagesInto(nullptr);
        QString name, description;
        bool textReachable = false;
        // The zero-delay timer fires once the box's own event loop is running, so the box can be
        // inspected and closed from inside that loop.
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
            // Clicking OK closes the box and lets MsgBox return.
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
        // The values of a new game after the test sets health to 7.
        const QString stats = "Level: 1. Health: 7 of 10. Gold: 100.";
        for (const char *screen : {"Town", "Crypt", "Mountain", "Swamp"})
            QTest::newRow(screen) << screen << stats;
        QTest::newRow("CombatForm") << "CombatForm" << "Creatrue: Orc. " + stats;
        QTest::newRow("Temple") << "Temple" << stats + " Experience: 0. Experience needed: 500.";
        QTest::newRow("Inn") << "Inn" << stats + " A rest costs 10 gold pieces a night. You must kill the Dragon. You must kill the Lich. You must kill the Toad.";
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
        // Opening a screen may itself announce something; clearing here leaves only what the stats
        // key says.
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
        // Taken before the key is pressed, so the test can show the help leaves focus where it
        // was.
        QWidget *focus = shown.focusWidget();
        announcements.clear();
        press(shown, runtime::HelpKey);
        // The help goes out as a message, which the fixture records, not as an announcement.
        QCOMPARE(messages, QStringList{runtime::helpText()});
        QVERIFY(announcements.isEmpty());
        QVERIFY(runtime::isShown(&shown)); // the screen itself is left as it was
        QCOMPARE(shown.focusWidget(), focus);
        // No modal screen opened, because the help needed no scripted action.
        QCOMPARE(modalsLeft(), 0);
        const QString help = runtime::helpText();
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
        // Recording is off so that a real help box opens and the key under test can close it.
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
        QCOMPARE(text, runtime::helpText());
        // No modal widget is left, so the key closed the box.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Form<Town>().Visible());
    }

    void whatChangesUnseenIsSaid()
    {
        // What each action is heard to say last, after the screens it opens have said theirs.
        const auto saidLast = [this](const std::function<void()> &action) {
            announcements.clear();
            action();
            // Only the last announcement counts. If nothing was said, value() at index -1 gives an
            // empty string instead of failing.
            return announcements.value(announcements.size() - 1);
        };
        Form<Crypt>().Show();
        SetOrc();
        state::injectDraws({0.0f, 0.99f, 0.0f}); // a miss, then the Orc hits for 1
        QString round, healthLine;
        duringModal("CombatForm", [&](runtime::Screen &) {
            round = saidLast([] { click(Form<CombatForm>()->AttackButton); });
            QAccessibleInterface *health = QAccessible::queryAccessibleInterface(Form<CombatForm>()->HealthLabel);
            healthLine = health->text(QAccessible::Name);
            // Unloading the combat screen ends its modal loop, so the ShowModal below returns.
            Form<CombatForm>().Unload();
        });
        Form<CombatForm>().ShowModal();
        QCOMPARE(round, QStringLiteral("You miss. You are hit. Health: 9 of 10.")); // as the stats key says it
        // The label prints "Health: 10/9".
        QCOMPARE(healthLine, QStringLiteral("Health: 9 of 10"));
        Form<Crypt>().Unload();

        Form<Town>().Show();
        click(Form<Town>()->StoreButton);
        // Ticking the armor with the new game's 100 gold spends all of it, as the expected "Gold:
        // 0." shows.
        click(Form<Store>()->ArmorCheck);
        QCOMPARE(saidLast([] { click(Form<Store>()->OkButton); }), QStringLiteral("You bought better armor. Gold: 0."));
        click(Form<Town>()->TempleButton);
        QCOMPARE(saidLast([] { click(Form<Temple>()->SaveButton); }), QStringLiteral("The game was saved."));
        // Raised to the 500 that the Temple says level 1 needs. RefreshForm makes the screen show
        // the new value, so the training can go ahead.
        Experience = 500;
        Form<Temple>()->RefreshForm();
        state::injectDraws({0.5f}); // +5 and 5 more
        QCOMPARE(saidLast([] { click(Form<Temple>()->TrainButton); }), QStringLiteral("You are now level 2."));
        click(Form<Temple>()->LeaveButton);
        // Fifty gold less a night at 10 leaves the 40 the expected announcement names.
        Gold = 50;
        click(Form<Town>()->InnButton);
        click(Form<Inn>()->YesOption);
        QCOMPARE(saidLast([] { click(Form<Inn>()->OkButton); }),
                 QStringLiteral("You rest for the night. Health: 20. Gold: 40."));
        // None of these actions showed a message box.
        QVERIFY(messages.isEmpty());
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
        // Saved with 777 gold so a Restore can be told apart from a Restart, which gives 100.
        Gold = 777;
        QVERIFY(SaveGame());
        NewGame();
        // At 3 health, the first Orc hit for 1 leaves 2, as checked below, and the second hit, for
        // 5, kills.
        Health = 3;
        Form<Crypt>().Show();
        // Orc health 1; a miss and a hit for 1; a miss and a hit for 5
        state::injectDraws({0.0f, 0.0f, 0.999f, 0.0f, 0.0f, 0.999f, 0.99f});
        SetOrc();
        // The GameOver screen opens inside the combat loop during the second attack. Each modal
        // screen takes the first entry with its own name, so the order of the two scripts does not
        // matter.
        duringModal("GameOver", [&](runtime::Screen &) {
            // Drops what the killing round said up to now, so only what follows the choice is
            // compared.
            announcements.clear();
            click(choice == "Restore" ? Form<GameOver>()->Restore : Form<GameOver>()->RestartButton);
        });
        duringModal("CombatForm", [&](runtime::Screen &) {
            click(Form<CombatForm>()->AttackButton);
            QCOMPARE(announcements.last(), QStringLiteral("You miss. You are hit. Health: 2 of 10."));
            click(Form<CombatForm>()->AttackButton);
        });
        Form<CombatForm>().ShowModal();
        QCOMPARE(loadedScreens(), QStringList{"Town"});
        // Exactly one announcement, the Town's own values, with nothing of the killing round read
        // over it.
        QCOMPARE(announcements, QStringList{said});
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
