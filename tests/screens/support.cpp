// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The shared fixture of the game's tests.
#include "support.h"

#include "runtime/language.h"
#include "runtime/titlebar.h"
#include "runtime/zoom.h"

#include "app/rungame.h"
#include "runtime/announce.h"
#include "runtime/messagebox.h"
#include "screens/crypt.h"
#include "screens/mountain.h"
#include "screens/registry.h"
#include "screens/swamp.h"
#include "screens/town.h"
#include "screens/where.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMap>

#include <sys/wait.h>
#include <unistd.h>

// Runs once per test program, when the test object is built and before any test function, so every
// test finds the application set up as the game's own start sets it up.
GameTest::GameTest()
{
    app::setUpAsTheGame();
}

void GameTest::initMain()
{
    // A platform the run names, such as a real display for a look from outside, is kept; only an
    // unset or empty variable becomes offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs before each test function: the state's own reset first, then the recorders and the modal
// script are emptied and hooked up again, so no message, announcement or scripted action carries
// over from the test before.
void GameTest::init()
{
    StateTest::init();
    messages.clear();
    modalActions_.clear();
    runtime::recordMessagesInto(&messages);
    announcements.clear();
    runtime::recordAnnouncementsInto(&announcements);
    // The zoom keys remember their step: in the test's folder, never in the player's.
    runtime::setZoomSettingsFile(QDir::current().filePath(QStringLiteral("config/morvath/morvath.conf")));
    // CTest runs some tests again at another zoom.
    runtime::setZoom(qEnvironmentVariableIntValue("MORVATH_TEST_ZOOM"));
    // A modal screen takes the first action queued for its objectName, so two actions for one
    // screen run in the order duringModal queued them. A modal screen with nothing queued fails
    // the test and unloads every screen, so that its loop returns instead of waiting for a click
    // that never comes.
    runtime::setModalStartHook([this](runtime::Screen &screen) {
        const auto scripted = std::find_if(modalActions_.begin(), modalActions_.end(),
                                           [&](const auto &entry) { return entry.first == screen.objectName(); });
        if (scripted == modalActions_.end()) {
            QTest::qFail(qPrintable("nothing scripted for the modal screen " + screen.objectName()), __FILE__,
                         __LINE__);
            runtime::unloadAll();
            return;
        }
        // Copied and erased before it runs, so an action that queues another for the same screen,
        // or opens a nested modal screen, finds the list already without it.
        const auto action = scripted->second;
        modalActions_.erase(scripted);
        action(screen);
        if (QTest::currentTestFailed())
            runtime::unloadAll(); // a failed check must not leave the test waiting in a loop
    });
}

// Screens are unloaded, then the deletions they queued are delivered, so the top-level widgets
// counted at the end are only those really left. The seams go back to their real values before the
// state's own cleanup, and a leftover is named by objectName and class.
void GameTest::cleanup()
{
    runtime::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runtime::setModalStartHook(nullptr);
    runtime::recordMessagesInto(nullptr);
    runtime::recordAnnouncementsInto(nullptr);
    runtime::useLanguage(QStringLiteral("en"));
    runtime::setQtDrawsTheTitleBarsForTesting(std::nullopt);
    runtime::setZoom(100);
    StateTest::cleanup();
    QStringList leftBehind;
    for (QWidget *widget : QApplication::topLevelWidgets())
        leftBehind << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    QVERIFY2(leftBehind.isEmpty(), qPrintable(leftBehind.join(", ")));
}

void GameTest::duringModal(const QString &screen, std::function<void(runtime::Screen &)> action)
{
    modalActions_.append({screen, std::move(action)});
}

// Forks. The child runs the scenario with the program's end intercepted: when the end is reached,
// it writes how many screens are still loaded into the pipe and exits 0. The parent reads that
// count, then waits for the child's status. If the pipe cannot be made, the default Ending comes
// back, with reachedEnd false.
Ending runToTheEnd(const std::function<void()> &scenario)
{
    int report[2];
    if (::pipe(report) != 0)
        return {};
    // Flushes every stdio stream, so output buffered before the fork is not written twice, once by
    // each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        ::alarm(120); // a scenario stuck in a loop that never ends must not hang the test
        state::interceptProgramEnd([fd = report[1]] {
            const int left = runtime::loadedScreenCount();
            [[maybe_unused]] const auto written = ::write(fd, &left, sizeof left);
            std::_Exit(0); // as the program's end does, once the screens are closed
        });
        scenario();
        // Exit status 3 with nothing written into the pipe shows the scenario returned without
        // reaching the end.
        std::_Exit(3); // the scenario went on past where the program should have ended
    }
    ::close(report[1]);
    Ending ending;
    int left = -1;
    // The write end was closed here, so the read returns when the child writes or exits. A short
    // read, as after the alarm or an exit with 3, leaves reachedEnd false and screensLeft at -1.
    ending.reachedEnd = ::read(report[0], &left, sizeof left) == sizeof left;
    ending.screensLeft = left;
    ::close(report[0]);
    int status = 0;
    // A child ended by a signal, the alarm's included, is not WIFEXITED, so exitStatus stays -1.
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
        ending.exitStatus = WEXITSTATUS(status);
    return ending;
}

QStringList allScreenNames()
{
    QStringList names;
    for (const ScreenEntry &screen : allScreens())
        names << QString::fromLatin1(screen.name);
    return names;
}

void addEveryScreenAsARow()
{
    QTest::addColumn<QString>("screen");
    for (const QString &screen : allScreenNames())
        QTest::newRow(qPrintable(screen)) << screen;
}

// The name must be one findScreen knows. The screen's prepare step runs first when it has one,
// then the screen is shown and its instance returned.
runtime::Screen &showScreen(const QString &name)
{
    const ScreenEntry *screen = findScreen(name);
    Q_ASSERT_X(screen, "showScreen", qPrintable(name));
    if (screen->prepare)
        screen->prepare();
    screen->show();
    return screen->instance();
}

namespace {

// The instance and leave-button lambdas capture nothing, so they convert to the plain function
// pointers WildPlaceCase holds; Place picks the screen type.
template <class Place>
WildPlaceCase placeCase(const char *name, const char *boss, QPushButton *(*bossButton)())
{
    return {name, boss, []() -> StatsScreen & { return Form<Place>().get(); }, bossButton,
            [] { return Form<Place>()->LeaveButton; }};
}

} // namespace

// Built on first use and kept for the program's life, so the references wildPlace hands out stay
// valid.
const QList<WildPlaceCase> &wildPlaces()
{
    static const QList<WildPlaceCase> places = {
        placeCase<Crypt>("Crypt", "Lich", [] { return Form<Crypt>()->LichButton; }),
        placeCase<Mountain>("Mountain", "Red Dragon", [] { return Form<Mountain>()->DragonButton; }),
        placeCase<Swamp>("Swamp", "Giant Toad", [] { return Form<Swamp>()->ToadButton; }),
    };
    return places;
}

// A name that is not in the list ends the whole test program through qFatal, not just the one
// test.
const WildPlaceCase &wildPlace(const QString &name)
{
    for (const WildPlaceCase &place : wildPlaces())
        if (name == QLatin1String(place.name))
            return place;
    qFatal("no wild place is called %s", qPrintable(name));
}

QStringList statLines(StatsScreen &screen)
{
    return {screen.LevelLabel->text(), screen.HealthLabel->text(), screen.GoldLabel->text()};
}

// Wild places come first, then the other fixed names, then every other registered screen in
// registry order. Keying a QMap by that index makes values() come out in this order. Screens
// already unloaded are left out even while their widget still exists.
QStringList loadedScreens()
{
    QStringList order = {"Crypt", "Mountain", "Swamp", "CombatForm", "GameOver", "Where", "Town"};
    for (const QString &name : allScreenNames())
        if (!order.contains(name))
            order << name;
    QMap<int, QString> loaded;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<runtime::Screen *>(window); screen && !screen->isUnloaded())
            loaded.insert(int(order.indexOf(screen->objectName())),
                          screen->objectName() + (runtime::isShown(screen) ? "" : " (hidden)"));
    return loaded.values();
}

// Starts from the Town being shown; the chooser's option is found by objectName, the place's name
// plus "Option".
void travelTo(const QString &place)
{
    click(Form<Town>()->LeaveButton);
    click(Form<Where>()->findChild<QRadioButton *>(place + "Option"));
    click(Form<Where>()->GoButton);
}

void click(QAbstractButton *button)
{
    // Fails the current test when the button is not visible. The press and release go to its
    // top-level window at the button's centre, mapped into that window, so the window system picks
    // the widget that gets them.
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + " is not on screen"));
    QWidget *screen = button->window();
    // A click of its own: QTest counts the time from the last click's press, and a screen that
    // click opened modally comes up before the release's time is counted.
    QTest::lastMouseTimestamp += QApplication::doubleClickInterval();
    QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(screen, button->rect().center()));
}

void burst(runtime::Screen &screen, const QList<Qt::Key> &keys)
{
    for (Qt::Key key : keys) {
        QCoreApplication::postEvent(screen.windowHandle(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        QCoreApplication::postEvent(screen.windowHandle(), new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    }
    // A single processEvents call handles every queued press and release, so the screen takes them
    // back to back with no test code in between.
    QCoreApplication::processEvents();
}

void press(runtime::Screen &screen, int key, Qt::KeyboardModifiers modifiers)
{
    // Falls back to the screen itself when no control in it has focus.
    QWidget *target = screen.focusWidget() ? screen.focusWidget() : &screen;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}
