// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A short game played with the keyboard alone: Tab, Enter, Esc, Space, Alt+letter and the
// arrow keys that move within a group of options (the group is one Tab stop), typed into
// whichever screen is active, as a player without a mouse would.
#include "support.h"

#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/inn.h"
#include "screens/store.h"
#include "screens/temple.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"
#include "state/rnd.h"
#include "state/thispublic.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QtTest/qtestspontaneevent.h>

using namespace ThisPublic;

namespace {

// A key typed into the active screen's window, through the window system.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    runtime::Screen *screen = runtime::activeScreen();
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QTest::keyClick(screen->windowHandle(), Qt::Key(key), modifiers);
}

void alt(int key)
{
    type(key, Qt::AltModifier);
}

QString focused()
{
    QWidget *widget = runtime::activeScreen() ? runtime::activeScreen()->focusWidget() : nullptr;
    return widget ? widget->objectName() : QString();
}

// A key as the window system hands it over from a Russian keyboard: its own letter, and the
// number X11 and Wayland give its place (the place of a US keyboard's letter).
void russianKey(QWidget *target, char16_t letter, quint32 place, Qt::KeyboardModifiers modifiers = {})
{
    const QChar own(letter);
    QKeyEvent event(QEvent::KeyPress, own.toUpper().unicode(), modifiers, place, 0, 0, QString(own));
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

// Where a US keyboard has the letters Q, O, S and F.
const quint32 PlaceOfQ = 24, PlaceOfO = 32, PlaceOfS = 39, PlaceOfF = 41;

} // namespace

class TestKeyboard : public GameTest
{
    Q_OBJECT

private slots:
    // Each screen's controls in the order Tab visits them from the first focus, round to the
    // first again; a group of options is one stop.
    void tabVisitsTheControlsInTheirOrder_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("stops");
        const auto row = [](const char *screen, const QStringList &stops) { QTest::newRow(screen) << screen << stops; };
        row("Title", {"NewButton", "LoadButton", "StoryButton", "NewButton"});
        row("Story", {"OkButton", "OkButton"});
        row("About", {"OkButton", "OkButton"});
        row("Town", {"InnButton", "TempleButton", "StoreButton", "LeaveButton", "InnButton"});
        row("Where", {"TownOption", "GoButton", "TownOption"});
        row("CombatForm", {"AttackButton", "RunButton", "AttackButton"});
        row("GameOver", {"Restore", "RestartButton", "Quit", "Restore"});
        row("EndForm", {"OkButton", "OkButton"});
        row("Crypt", {"LeaveButton", "SearchButton", "OpenButton", "LichButton", "LeaveButton"});
        row("Mountain", {"SearchButton", "LeaveButton", "DragonButton", "MineButton", "SearchButton"});
        row("Swamp", {"DrinkButton", "Search", "LeaveButton", "ToadButton", "DrinkButton"});
        row("Store", {"ArmorCheck", "WeaponCheck", "OkButton", "ArmorCheck"});
        row("Temple", {"SaveButton", "LoadButton", "TrainButton", "LeaveButton", "SaveButton"});
        row("Inn", {"YesOption", "OkButton", "YesOption"}); // Go Home is off till the quest is done
    }

    void tabVisitsTheControlsInTheirOrder()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, stops);
        showScreen(screen);
        QStringList visited = {focused()};
        while (visited.size() < stops.size()) {
            type(Qt::Key_Tab);
            visited << focused();
        }
        QCOMPARE(visited, stops);
    }

    // The Crypt's "Fight &Lich" and "&Leave" share their key, as the Temple's "&Load" and
    // "&Leave" do: the key then moves between the two and presses neither.
    void aSharedAccessKeyMovesBetweenItsControls()
    {
        Form<Crypt>().Show();
        alt(Qt::Key_L);
        const QString first = focused();
        alt(Qt::Key_L);
        const QString second = focused();
        QCOMPARE(QSet<QString>({first, second}), QSet<QString>({"LichButton", "LeaveButton"}));
        QVERIFY(Form<Crypt>().Visible());
        QCOMPARE(modalsLeft(), 0);
        QVERIFY(!Form<Where>().Visible());
    }

    // A layout with no Latin letters at all (Russian alone): Alt and the key the control's
    // letter is printed on presses it, and that key alone picks the item of an open menu.
    void accessKeysOfALayoutWithoutLatinLetters()
    {
        if (!QFile::exists("/usr/share/X11/xkb/symbols/us"))
            QSKIP("the system has no keyboard descriptions (Debian: xkb-data)");
        Form<Town>().Show();
        QVERIFY(QTest::qWaitForWindowActive(&Form<Town>().get()));
        russianKey(Form<Town>()->focusWidget(), u'ы', PlaceOfS, Qt::AltModifier);
        QVERIFY(Form<Store>().Visible());
        QVERIFY(QTest::qWaitForWindowActive(&Form<Store>().get()));
        russianKey(Form<Store>()->focusWidget(), u'щ', PlaceOfO, Qt::AltModifier);
        QVERIFY(Form<Town>().Visible());
        QVERIFY(QTest::qWaitForWindowActive(&Form<Town>().get()));
        russianKey(Form<Town>()->focusWidget(), u'а', PlaceOfF, Qt::AltModifier);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QVERIFY_ENDS_THE_PROGRAM(russianKey(menu, u'й', PlaceOfQ));
    }

    void aShortGameWithTheKeyboardAlone()
    {
        Form<TitleScreen>().Show();
        QCOMPARE(focused(), QStringLiteral("NewButton"));
        type(Qt::Key_Return);
        QVERIFY(Form<Town>().Visible());
        QCOMPARE(focused(), QStringLiteral("InnButton"));

        // The Store: armor for 100 gold.
        alt(Qt::Key_S);
        QCOMPARE(focused(), QStringLiteral("ArmorCheck"));
        type(Qt::Key_Space);
        QCOMPARE(Form<Store>()->CostLabel->text(), QStringLiteral("100"));
        type(Qt::Key_Tab);
        type(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("OkButton"));
        type(Qt::Key_Return);
        QCOMPARE_STAT(ArmorClass, StatValue(9));
        QCOMPARE_STAT(Gold, StatValue(0));

        // To the Crypt: down the places with the arrow keys, Enter to go.
        alt(Qt::Key_L);
        QCOMPARE(focused(), QStringLiteral("TownOption"));
        type(Qt::Key_Down);
        type(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("CryptOption"));
        QVERIFY(Form<Where>()->CryptOption->isChecked());
        type(Qt::Key_Return);
        QVERIFY(Form<Crypt>().Visible());

        // A Zombie of health 1 with 19 gold, killed with one blow by Enter.
        state::injectDraws({0.15f, 0.0f, 0.999f, 0.99f, 0.99f});
        duringModal("CombatForm", [](runtime::Screen &) {
            QCOMPARE(focused(), QStringLiteral("AttackButton"));
            type(Qt::Key_Return);
        });
        alt(Qt::Key_S);
        QCOMPARE(messages, QStringList{"You have killed the Zombie."});
        QCOMPARE(Form<Crypt>()->GoldLabel->text(), QStringLiteral("Gold: 19"));
        type(Qt::Key_Escape); // Leave
        type(Qt::Key_Return); // Go, with the Town preselected
        QVERIFY(Form<Town>().Visible());

        // The Temple: not enough experience to train yet; Esc leaves.
        alt(Qt::Key_T);
        alt(Qt::Key_T);
        QCOMPARE(messages.last(), QStringLiteral("You need more experience!"));
        type(Qt::Key_Escape);
        QVERIFY(Form<Town>().Visible());

        // The Inn: choose Yes with Space, rest with Enter.
        alt(Qt::Key_I);
        QCOMPARE(focused(), QStringLiteral("YesOption"));
        QVERIFY(Form<Inn>()->NoOption->isChecked());
        type(Qt::Key_Space);
        type(Qt::Key_Return);
        QVERIFY(Form<Town>().Visible());
        QCOMPARE_STAT(Gold, StatValue::single(9));

        // File > Quit.
        alt(Qt::Key_F);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QVERIFY_ENDS_THE_PROGRAM(QTest::keyClick(menu, Qt::Key_Q));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
