// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// One press, one action. On a busy desktop keys and clicks reach a window late: after its
// screen has closed, or while a modal screen covers it. Such input acts on nothing, and a
// burst of presses typed faster than the game takes them acts once; the second click of a
// double click acts not on the screen the first one opened; a click beside a message box gives
// the box the keyboard back. Also what Enter will press is what is drawn as the default button.
#include "support.h"

#include "runtime/forms.h"
#include "runtime/messagebox.h"
#include "screens/about.h"
#include "screens/crypt.h"
#include "screens/inn.h"
#include "screens/registry.h"
#include "screens/store.h"
#include "screens/story.h"
#include "screens/swamp.h"
#include "screens/temple.h"
#include "screens/title.h"
#include "screens/town.h"
#include "state/thispublic.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>

using namespace ThisPublic;

namespace {

enum class Input { Enter, Escape, Space, AccessKey, Click, DoubleClick };
enum class Situation { Closing, UnderAModalScreen };

// Every press of a control on a screen: its buttons' clicks, its ticks and options, its menus.
class Presses
{
public:
    explicit Presses(runtime::Screen &screen)
    {
        for (QAbstractButton *control : screen.findChildren<QAbstractButton *>()) {
            QObject::connect(control, &QAbstractButton::clicked, [this, control] { seen << control->objectName(); });
            QObject::connect(control, &QAbstractButton::toggled, [this, control] { seen << control->objectName(); });
        }
        for (QAction *item : screen.findChildren<QAction *>())
            QObject::connect(item, &QAction::triggered, [this, item] { seen << item->objectName(); });
    }
    QStringList seen;
};

// The control a player would aim at: the first with an access key for that key, else what
// Enter presses, else the first that takes a click.
QAbstractButton *aimedAt(runtime::Screen &screen, Input input)
{
    const QList<QAbstractButton *> controls = screen.findChildren<QAbstractButton *>();
    if (input == Input::AccessKey) {
        for (QAbstractButton *control : controls)
            if (control->isEnabled() && control->text().contains('&'))
                return control;
        return nullptr;
    }
    if (QPushButton *target = screen.enterTarget(); target && target->isEnabled())
        return target;
    for (QAbstractButton *control : controls)
        if (control->isEnabled())
            return control;
    return nullptr;
}

Qt::Key accessKeyOf(const QAbstractButton *control)
{
    const QRegularExpressionMatch letter = QRegularExpression(QStringLiteral("&(\\w)")).match(control->text());
    return letter.hasMatch() ? Qt::Key(letter.captured(1).toUpper().at(0).unicode()) : Qt::Key_unknown;
}

// The input as the window system delivers it: to the screen's window, then to its focused control.
void send(runtime::Screen &screen, Input input, QAbstractButton *control)
{
    QWindow *window = screen.windowHandle();
    const QPoint at = control->mapTo(&screen, control->rect().center());
    switch (input) {
    case Input::Enter:
        return QTest::keyClick(window, Qt::Key_Return);
    case Input::Escape:
        return QTest::keyClick(window, Qt::Key_Escape);
    case Input::Space:
        return QTest::keyClick(window, Qt::Key_Space);
    case Input::AccessKey:
        return QTest::keyClick(window, accessKeyOf(control), Qt::AltModifier);
    case Input::Click:
        return QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    case Input::DoubleClick:
        return QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
    }
}

// A double click faster than the game takes it: press, release, press, release, all queued.
void doubleClickBurst(QAbstractButton *button)
{
    QWindow *window = button->window()->windowHandle();
    const QPointF at = button->mapTo(button->window(), button->rect().center());
    const QPointF global = button->mapToGlobal(button->rect().center());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QCoreApplication::postEvent(window, new QMouseEvent(type, at, global, Qt::LeftButton, held, Qt::NoModifier));
    }
    QCoreApplication::processEvents();
}

// A player's click as the window system hands it in, at a moment (ms) of its clock: the press
// and, 10 ms later, the release, with Qt making a double click of it where it sees one.
void clickAtMoment(QWidget *control, int moment)
{
    QWidget *window = control->window();
    const QPoint centre = control->rect().center();
    const QPointF at = control->mapTo(window, centre);
    const QPointF global = control->mapToGlobal(centre);
    qt_handleMouseEvent(window->windowHandle(), at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, moment);
    qt_handleMouseEvent(window->windowHandle(), at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, moment + 10);
    QCoreApplication::processEvents();
}

// A press and release at a place on the desktop, handed to the window now there.
void clickAtGlobal(QWidget *window, QPoint global, int moment)
{
    const QPointF at = window->mapFromGlobal(global);
    qt_handleMouseEvent(window->windowHandle(), at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, moment);
    qt_handleMouseEvent(window->windowHandle(), at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, moment + 10);
    QCoreApplication::processEvents();
}

const char *inputName(Input input)
{
    static const char *const names[] = {"Enter", "Esc", "Space", "access key", "click", "double click"};
    return names[int(input)];
}

} // namespace

class TestInput : public GameTest
{
    Q_OBJECT

private slots:
    void lateInputActsOnNothing_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<Input>("input");
        for (const QString &screen : allScreenNames())
            for (Situation situation : {Situation::Closing, Situation::UnderAModalScreen})
                for (Input input :
                     {Input::Enter, Input::Escape, Input::Space, Input::AccessKey, Input::Click, Input::DoubleClick})
                    QTest::addRow("%s, %s, %s", qPrintable(screen),
                                  situation == Situation::Closing ? "closing" : "under a modal screen",
                                  inputName(input))
                        << screen << situation << input;
    }

    void lateInputActsOnNothing()
    {
        QFETCH(QString, screen);
        QFETCH(Situation, situation);
        QFETCH(Input, input);
        runtime::Screen &shown = showScreen(screen);
        QAbstractButton *control = aimedAt(shown, input);
        if (!control)
            QSKIP("no control on this screen takes that input");
        Presses presses(shown);
        if (situation == Situation::Closing) {
            runtime::HandlerScope closing; // unloaded, its window not yet gone
            findScreen(screen)->unload();
            send(shown, input, control);
        } else {
            const bool overAbout = screen == QLatin1String("About");
            duringModal(overAbout ? "Story" : "About", [&](runtime::Screen &modal) {
                send(shown, input, control);
                runtime::unload(&modal);
            });
            if (overAbout)
                Form<StoryScreen>().ShowModal();
            else
                Form<About>().ShowModal();
        }
        QCOMPARE(presses.seen, QStringList());
    }

    void aBurstOfEntersOnTheStoreBuysOnce()
    {
        WeaponDamage = 8;
        Gold = 5000;
        Form<Town>().Show();
        click(Form<Town>()->StoreButton);
        Store &store = Form<Store>().get();
        QTest::mouseClick(store.WeaponCheck, Qt::LeftButton);
        store.OkButton->setFocus();
        QCOMPARE(store.CostLabel->text(), QStringLiteral("400"));
        burst(store, {Qt::Key_Return, Qt::Key_Return});
        QCOMPARE_STAT(WeaponDamage, StatValue(9));
        QCOMPARE_STAT(Gold, StatValue(4600));
        QCOMPARE(loadedScreens(), QStringList{"Town"});
        QCOMPARE(statLines(Form<Town>().get()).last(), QStringLiteral("Gold: 4600"));
    }

    void aDoubleClickOnTheStoresOkBuysOnce()
    {
        WeaponDamage = 8;
        Gold = 5000;
        Form<Town>().Show();
        click(Form<Town>()->StoreButton);
        QTest::mouseClick(Form<Store>()->WeaponCheck, Qt::LeftButton);
        doubleClickBurst(Form<Store>()->OkButton);
        QCOMPARE_STAT(WeaponDamage, StatValue(9));
        QCOMPARE_STAT(Gold, StatValue(4600));
        QCOMPARE(loadedScreens(), QStringList{"Town"});
    }

    void aBurstOfEntersAtTheInnChargesOneNight()
    {
        Gold = 100;
        Form<Town>().Show();
        click(Form<Town>()->InnButton);
        QTest::mouseClick(Form<Inn>()->YesOption, Qt::LeftButton);
        burst(Form<Inn>().get(), {Qt::Key_Return, Qt::Key_Return});
        QCOMPARE_STAT(Gold, StatValue(90));
        QCOMPARE(loadedScreens(), QStringList{"Town"});
    }

    // Enter on the Town opens the Inn (the first button); the Tab and Enter that follow were
    // meant for the Town and must not open the Temple beside it.
    void aBurstOfKeysOnTheTownOpensOneScreen()
    {
        Form<Town>().Show();
        QCOMPARE(Form<Town>()->focusWidget(), Form<Town>()->InnButton);
        burst(Form<Town>().get(), {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return});
        QCOMPARE(loadedScreens(), QStringList{"Inn"});
    }

    // Help > About chosen a second time before the game has taken the first choice: About
    // opens once. Run apart, since a second About would leave a loop that never returns.
    void aMenuCommandChosenTwiceInABurstActsOnce_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("its letter typed twice in the open menu") << true;
        QTest::newRow("the item chosen twice") << false;
    }
    void aMenuCommandChosenTwiceInABurstActsOnce()
    {
        QFETCH(bool, typed);
        // Event loops still running, times 100, plus closed screens still not freed, after a
        // few moves between screens.
        const std::optional<int> left = withinTimeLimit([this, typed] {
            Form<TitleScreen>().Show();
            TitleScreen &title = Form<TitleScreen>().get();
            duringModal("About", [](runtime::Screen &) { click(Form<About>()->OkButton); });
            if (typed) {
                title.mnuHelp->popup(title.mapToGlobal(QPoint(0, 0)));
                for (int k = 0; k < 2; ++k)
                    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                        QCoreApplication::postEvent(
                            title.mnuHelp->windowHandle(),
                            new QKeyEvent(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
            } else {
                for (int k = 0; k < 2; ++k)
                    QMetaObject::invokeMethod(title.mnuHelpAbout, &QAction::trigger, Qt::QueuedConnection);
            }
            QCoreApplication::processEvents();
            click(title.NewButton);
            click(Form<Town>()->TempleButton);
            click(Form<Temple>()->LeaveButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            int hidden = 0;
            for (QWidget *window : QApplication::topLevelWidgets())
                hidden += qobject_cast<runtime::Screen *>(window) && !window->isVisible() ? 1 : 0;
            return QThread::currentThread()->loopLevel() * 100 + hidden + (modalsLeft() == 0 ? 0 : 10000);
        });
        QVERIFY2(left, "a second About was opened and its loop never returned");
        QCOMPARE(*left, 0);
    }

    // The box closes on the first Enter; the second reaches nothing beneath it.
    void aSecondEnterOnAClosedMessageBoxPressesNothingBeneath()
    {
        runtime::recordMessagesInto(nullptr); // a real box this time
        Gold = 5;
        Form<Town>().Show();
        click(Form<Town>()->InnButton);
        Inn &inn = Form<Inn>().get();
        QTest::mouseClick(inn.YesOption, Qt::LeftButton);
        Presses presses(inn);
        QMetaObject::invokeMethod(
            qApp,
            [] {
                QWidget *box = QApplication::activeModalWidget();
                QVERIFY(qobject_cast<QMessageBox *>(box));
                for (int press = 0; press < 2; ++press) {
                    QCoreApplication::postEvent(box->windowHandle(),
                                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
                    QCoreApplication::postEvent(box->windowHandle(),
                                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, {}));
                }
            },
            Qt::QueuedConnection);
        click(inn.OkButton);
        QCoreApplication::processEvents();
        QCOMPARE(presses.seen, QStringList{"OkButton"});
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(loadedScreens(), QStringList{"Inn"});
        QVERIFY(inn.YesOption->isChecked());
    }

    // Enter is the screen's, whatever the desktop's Qt theme: under GNOME's (and Xfce's,
    // Cinnamon's, MATE's) a focused option or check box would take it as Space. Run on the
    // offscreen platform and, by CTest, under GNOME's theme on X11.
    void enterPressesTheDefaultButtonNotTheFocusedControl_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QStringList>("screensAfter");
        const QStringList none;
        for (const auto &[key, name] :
             {std::pair{int(Qt::Key_Return), "Enter"}, {int(Qt::Key_Enter), "keypad Enter"}}) {
            QTest::addRow("Inn, Yes focused, %s: Ok, no night", name)
                << "Inn" << key << QStringList{"OkButton"} << QStringList{"Town"};
            QTest::addRow("Where, Town focused, %s: Go", name)
                << "Where" << key << QStringList{"GoButton"} << QStringList{"Town"};
            QTest::addRow("Store, Armor focused, %s: nothing", name) << "Store" << key << none << QStringList{"Store"};
        }
        QTest::newRow("Store, Armor focused, Space ticks it")
            << "Store" << int(Qt::Key_Space) << QStringList{"ArmorCheck", "ArmorCheck"} << QStringList{"Store"};
    }

    void enterPressesTheDefaultButtonNotTheFocusedControl()
    {
        QFETCH(QString, screen);
        QFETCH(int, key);
        QFETCH(QStringList, pressed);
        QFETCH(QStringList, screensAfter);
        runtime::Screen &shown = showScreen(screen);
        Presses presses(shown);
        press(shown, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(presses.seen, pressed);
        QCOMPARE(loadedScreens(), screensAfter);
    }

    // The run above under a desktop's theme counts only if that theme does press a focused
    // box with Enter: CTest says so where it sets one up.
    void theThemeUnderTestPressesAFocusedBoxWithEnter()
    {
        if (qEnvironmentVariableIsEmpty("MORVATH_THEME_PRESSES_WITH_ENTER"))
            QSKIP("no desktop theme set up for this run");
        QCheckBox box;
        box.show();
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY2(box.isChecked(), "Qt's theme here leaves Enter to the window: the run proves nothing");
    }

    // Under Wayland the second click of a double click goes to whatever lies under the
    // pointer by then: the screen the first click opened. It acts there only as a click of
    // its own, after the double-click interval; on the screen it began on it acts as always.
    // A double click is two presses in one place: its second press, on the screen the first
    // one opened, acts on nothing and moves no focus. A click elsewhere is a deliberate one.
    void theSecondClickOfADoubleClickStaysOffTheScreenItOpened_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // the control clicked, or "" for the first's place
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("acts");
        const int interval = QApplication::doubleClickInterval();
        QTest::newRow("Town's Store, a double click") << "Town"
                                                      << "StoreButton"
                                                      << "" << 80 << false;
        QTest::newRow("Town's Inn, a slow double click") << "Town"
                                                         << "InnButton"
                                                         << "" << 200 << false;
        QTest::newRow("Town's Store, then the Store's Weapon 80 ms later") << "Town"
                                                                           << "StoreButton"
                                                                           << "WeaponCheck" << 80 << true;
        QTest::newRow("Town's Store, in place as the interval ends") << "Town"
                                                                     << "StoreButton"
                                                                     << "" << interval << true;
        QTest::newRow("Store's Armor, then its Weapon 80 ms later") << "Store"
                                                                    << "ArmorCheck"
                                                                    << "WeaponCheck" << 80 << true;
    }

    void theSecondClickOfADoubleClickStaysOffTheScreenItOpened()
    {
        QFETCH(QString, screen);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, gap);
        QFETCH(bool, acts);
        Gold = 5000;
        runtime::Screen &shown = showScreen(screen);
        const int moment = QTest::lastMouseTimestamp + 10000;
        QTest::lastMouseTimestamp = moment + 10000; // no later click of another test's pairs with these
        QAbstractButton *firstControl = shown.findChild<QAbstractButton *>(first);
        const QPoint firstPlace = firstControl->mapToGlobal(firstControl->rect().center());
        clickAtMoment(firstControl, moment);
        QWidget *next = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : runtime::activeScreen();
        QVERIFY(next);
        QWidget *focused = next->focusWidget();
        QStringList seen;
        for (QAbstractButton *control : next->findChildren<QAbstractButton *>())
            QObject::connect(control, &QAbstractButton::clicked, control,
                             [&seen, control] { seen << control->objectName(); });
        if (second.isEmpty()) {
            clickAtGlobal(next, firstPlace, moment + gap);
            QCOMPARE(!seen.isEmpty() || next->focusWidget() != focused, acts);
        } else {
            clickAtMoment(next->findChild<QAbstractButton *>(second), moment + gap);
            QCOMPARE(seen.contains(second), acts);
        }
    }

    // The Story opens modal; a deliberate click on its Ok soon after, elsewhere, closes it.
    void aQuickClickElsewhereOnANewScreenActs()
    {
        runtime::Screen &title = showScreen("Title");
        const int moment = QTest::lastMouseTimestamp + 10000;
        QTest::lastMouseTimestamp = moment + 10000;
        bool closedByOk = false;
        duringModal("Story", [&](runtime::Screen &story) {
            clickAtMoment(story.findChild<QAbstractButton *>("OkButton"), moment + 300);
            closedByOk = !story.isVisible();
            if (!closedByOk)
                runtime::unloadAll(); // else the test would wait for the Story for ever
        });
        clickAtMoment(title.findChild<QAbstractButton *>("StoryButton"), moment);
        QVERIFY(closedByOk);
    }

    // Alt+F opens the File menu and Esc closes it; Enter then does what the help says it does.
    void enterAfterAClosedMenuPressesTheScreensButton()
    {
        runtime::Screen &town = showScreen("Town");
        QVERIFY(QTest::qWaitForWindowActive(&town));
        QVERIFY(town.enterTarget());
        const QString target = town.enterTarget()->objectName(); // it may take the player on
        Presses presses(town);
        QTest::keyClick(town.windowHandle(), Qt::Key_F, Qt::AltModifier);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY2(menu, "Alt+F opened no menu");
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(town.windowHandle(), Qt::Key_Return);
        QVERIFY2(!QApplication::activePopupWidget(), "Enter opened the menu again");
        QCOMPARE(presses.seen, QStringList{target});
    }

    // A held key repeats. The repeats act on no screen its first press opened, and press
    // nothing on the screen that had the key: Alt+T held on the Town trains no level.
    void aHeldKeyActsOnlyOnce_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("then"); // the screen the first press leads to
        QTest::newRow("Alt+T on the Town, the Temple's Train beneath")
            << "Town" << int(Qt::Key_T) << int(Qt::AltModifier) << "Temple";
        QTest::newRow("Alt+S on the Town, the Store beneath")
            << "Town" << int(Qt::Key_S) << int(Qt::AltModifier) << "Store";
        QTest::newRow("Enter on the chooser, the Town beneath") << "Where" << int(Qt::Key_Return) << 0 << "Town";
        QTest::newRow("Alt+T on the Temple itself") << "Temple" << int(Qt::Key_T) << int(Qt::AltModifier) << "Temple";
    }

    void aHeldKeyActsOnlyOnce()
    {
        QFETCH(QString, screen);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, then);
        Experience = 100000; // enough to train many levels
        const auto mods = Qt::KeyboardModifiers(modifiers);
        const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString(QChar(key).toLower());
        runtime::Screen &first = showScreen(screen);
        QVERIFY(QTest::qWaitForWindowActive(&first));
        qt_handleKeyEvent(first.windowHandle(), QEvent::KeyPress, key, mods, text);
        runtime::Screen *next = runtime::activeScreen();
        QVERIFY(next);
        QCOMPARE(next->objectName(), then);
        QVERIFY(QTest::qWaitForWindowActive(next)); // where the repeats would act
        const StatValue level = Level;
        Presses presses(*next);
        for (int repeat = 0; repeat < 5; ++repeat) {
            qt_handleKeyEvent(next->windowHandle(), QEvent::KeyRelease, key, mods, text, true);
            qt_handleKeyEvent(next->windowHandle(), QEvent::KeyPress, key, mods, text, true);
        }
        qt_handleKeyEvent(next->windowHandle(), QEvent::KeyRelease, key, mods, text);
        QCOMPARE(presses.seen, QStringList());
        QCOMPARE_STAT(Level, level);
        QElapsedTimer released;
        released.start();
        QVERIFY(QTest::qWaitFor([&] { return released.elapsed() > 2; }));           // a press of its own is later
        qt_handleKeyEvent(next->windowHandle(), QEvent::KeyPress, key, mods, text); // pressed again: it acts
        if (then == "Temple")
            QVERIFY(Level.number() > level.number());
    }

    // Moving on within a screen is what holding a key is for.
    void aHeldTabMovesOnWithinItsScreen()
    {
        runtime::Screen &town = showScreen("Town");
        QVERIFY(QTest::qWaitForWindowActive(&town));
        QWidgetList visited{QApplication::focusWidget()};
        qt_handleKeyEvent(town.windowHandle(), QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
        visited << QApplication::focusWidget();
        for (int repeat = 0; repeat < 2; ++repeat) {
            qt_handleKeyEvent(town.windowHandle(), QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t", true);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(QSet<QWidget *>(visited.begin(), visited.end()).size(), 4);
    }

    // Under GNOME on Wayland a click on the screen beside a message box hands that screen the
    // keyboard, though it takes no keys while the box is open: the box asks for it back.
    void aClickBesideAMessageBoxGivesTheBoxTheKeyboardBack()
    {
        runtime::recordMessagesInto(nullptr); // a real box this time
        Form<Town>().Show();
        QVERIFY(QTest::qWaitForWindowActive(&Form<Town>().get()));
        QWidget *box = nullptr;
        QWidgetList active; // each window that had the keyboard, in turn
        QObject listening;
        QObject::connect(qApp, &QApplication::focusChanged, &listening,
                         [&] { active.append(QApplication::activeWindow()); });
        bool boxActiveAgain = false;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                box = QApplication::activeModalWidget();
                if (box && QTest::qWaitForWindowActive(box)) {
                    active.clear();
                    Form<Town>()->windowHandle()->requestActivate(); // as the desktop does on the click
                    boxActiveAgain = QTest::qWaitFor(
                        [&] { return active.contains(&Form<Town>().get()) && QApplication::activeWindow() == box; });
                }
                if (box)
                    box->close();
            },
            Qt::QueuedConnection);
        runtime::MsgBox(QStringLiteral("You feel better."));
        QVERIFY(box);
        QVERIFY2(active.contains(&Form<Town>().get()), "the Town never had the keyboard");
        QVERIFY(boxActiveAgain);
    }

    // Enter presses the focused button, else the Default one: that one is drawn as default.
    void theButtonEnterWillPressIsDrawnAsDefault_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("focusFirst");
        QTest::addColumn<QString>("drawnFirst");
        QTest::addColumn<QString>("focusThen");
        QTest::addColumn<QString>("drawnThen");
        QTest::newRow("Crypt: Leave has the focus, Search is Default") << "Crypt"
                                                                       << "LeaveButton"
                                                                       << "LeaveButton"
                                                                       << "SearchButton"
                                                                       << "SearchButton";
        QTest::newRow("Swamp: the pool has the focus") << "Swamp"
                                                       << "DrinkButton"
                                                       << "DrinkButton"
                                                       << "LeaveButton"
                                                       << "LeaveButton";
        QTest::newRow("Inn: an option has the focus, Ok is Default") << "Inn"
                                                                     << "YesOption"
                                                                     << "OkButton"
                                                                     << "OkButton"
                                                                     << "OkButton";
        QTest::newRow("Store: a box has the focus, no Default") << "Store"
                                                                << "ArmorCheck"
                                                                << ""
                                                                << "OkButton"
                                                                << "OkButton";
    }

    void theButtonEnterWillPressIsDrawnAsDefault()
    {
        QFETCH(QString, screen);
        QFETCH(QString, focusFirst);
        QFETCH(QString, drawnFirst);
        QFETCH(QString, focusThen);
        QFETCH(QString, drawnThen);
        runtime::Screen &shown = showScreen(screen);
        const auto drawnAsDefault = [&] {
            QStringList drawn;
            for (QPushButton *button : shown.findChildren<QPushButton *>())
                if (button->isDefault())
                    drawn << button->objectName();
            return drawn.join(',');
        };
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        QCOMPARE(shown.focusWidget()->objectName(), focusFirst);
        QVERIFY(shown.focusWidget()->hasFocus());
        QVERIFY2(shown.testAttribute(Qt::WA_KeyboardFocusChange), "the focus must show from the start");
        QCOMPARE(drawnAsDefault(), drawnFirst);
        shown.findChild<QWidget *>(focusThen)->setFocus(Qt::TabFocusReason);
        QCOMPARE(drawnAsDefault(), drawnThen);
        QCOMPARE(shown.enterTarget() ? shown.enterTarget()->objectName() : QString(), drawnThen);
    }
};

QTEST_MAIN(TestInput)
#include "tst_input.moc"
