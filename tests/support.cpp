// The shared fixture of the game's tests.
#include "support.h"

#include "runtime/application.h"
#include "runtime/messagebox.h"
#include "runtime/rnd.h"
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
#include "state/thispublic.h"

#include <QApplication>
#include <QMap>
#include <QDir>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Null until the first setUp installs quietHandler. It is set once per process, and quietHandler
// forwards every message it keeps to it, so it must be set before any message reaches
// quietHandler.
QtMessageHandler defaultHandler = nullptr;

// Drops only Qt's note that an exception left an event handler, which the end hook's throw causes
// when it unwinds a nested loop. Every other message goes on, unchanged, to the handler that was
// there before.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Qt has caught an exception thrown from an event handler")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

// Installs what each test relies on: the quiet message handler, a fresh empty current directory,
// message recording, an end hook that fails the test, and the modal-script dispatcher. It then
// resets the injected draws and the public game state.
void GameFixture::setUp()
{
    // After QTest's own handler, which it installs when the run starts.
    if (!defaultHandler)
        defaultHandler = qInstallMessageHandler(quietHandler);
    // Each test gets its own directory, so files one test writes cannot be seen by the next.
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    // Kept so tearDown can step back out before the temporary directory is deleted.
    previousDirectory_ = QDir::currentPath();
    QDir::setCurrent(directory->path());
    messages.clear();
    modalActions_.clear();
    // Messages are appended to this list. Tests that need a real message box pass nullptr and
    // afterwards point recording back here.
    runtime::recordMessagesInto(&messages);
    // A test that ends the program where it should not is stopped where it is.
    runtime::setEndHook([] {
        QTest::qFail("the program ended", __FILE__, __LINE__);
        // The throw unwinds through whatever nested event loop the test is in, back to the test.
        // The failure is recorded first, so it is reported even though the unwinding is silent.
        throw runtime::ProgramEnded{};
    });
    // When a screen starts a modal loop, the first scripted action whose name matches the screen's
    // object name is taken off the list and run inside that loop. Two actions for the same name
    // serve the first and second showings in the order they were added.
    runtime::setModalStartHook([this](runtime::Screen &screen) {
        const auto scripted = std::find_if(modalActions_.begin(), modalActions_.end(),
                                           [&](const auto &entry) { return entry.first == screen.objectName(); });
        if (scripted == modalActions_.end()) {
            QTest::qFail(qPrintable("nothing scripted for the modal screen " + screen.objectName()), __FILE__,
                         __LINE__);
            // Unloading every screen ends the modal loop, which would otherwise wait for input
            // that never comes.
            runtime::unloadAll();
            return;
        }
        // Copied and erased before it runs, so an action that shows the same screen modally again
        // gets the next entry rather than itself.
        const auto action = scripted->second;
        modalActions_.erase(scripted);
        action(screen);
        if (QTest::currentTestFailed())
            runtime::unloadAll(); // a failed check must not leave the test waiting in a loop
    });
    runtime::resetDraws();
    ThisPublic::ClearAll();
}

// The order matters. Screens are unloaded first, then pending deletions are flushed so closed
// windows are really gone before the check for leftovers. The process also leaves the temporary
// directory before it is removed.
void GameFixture::tearDown()
{
    runtime::unloadAll();
    // Widgets queued with deleteLater are destroyed now. Without this they would still be listed
    // by topLevelWidgets below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(previousDirectory_);
    directory.reset();
    // The hook captures this fixture, so it is cleared before the fixture can go away.
    runtime::setModalStartHook(nullptr);
    QCOMPARE(runtime::loadedScreenCount(), 0);
    // Each surviving top-level window is named in the failure as object name and class, for
    // example "Town (Town)".
    QStringList leftBehind;
    for (QWidget *widget : QApplication::topLevelWidgets())
        leftBehind << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    QVERIFY2(leftBehind.isEmpty(), qPrintable(leftBehind.join(", ")));
}

void GameFixture::duringModal(const QString &screen, std::function<void(runtime::Screen &)> action)
{
    // Actions queue up and are consumed one per modal showing, so modalsLeft shows how many never
    // ran.
    modalActions_.append({screen, std::move(action)});
}

// Forks so that End may really exit without ending the test run. The child sends the count of
// screens still loaded when End ran back through a pipe.
Ending runToTheEnd(const std::function<void()> &scenario)
{
    int report[2];
    // If no pipe can be made, the default Ending (not reached, status -1) comes back, and
    // QVERIFY_ENDS_THE_PROGRAM fails on it.
    if (::pipe(report) != 0)
        return {};
    // Flushes the stdio buffers so output pending before the fork is not written twice, once by
    // each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        ::alarm(120); // a scenario stuck in a loop that never ends must not hang the test
        // In the child, this replaces the fixture's failing end hook: reaching End writes the
        // count and exits with status 0.
        runtime::setEndHook([fd = report[1]] {
            const int left = runtime::loadedScreenCount();
            [[maybe_unused]] const auto written = ::write(fd, &left, sizeof left);
            std::_Exit(0); // as End does, with the screens closed
        });
        scenario();
        std::_Exit(3); // the scenario went on past where the program should have ended
    }
    ::close(report[1]);
    Ending ending;
    int left = -1;
    // Blocks until the child writes or exits. If the child exits without writing (status 3, or
    // killed by the alarm), the read comes up short, so reachedEnd stays false and screensLeft
    // stays -1.
    ending.reachedEnd = ::read(report[0], &left, sizeof left) == sizeof left;
    ending.screensLeft = left;
    ::close(report[0]);
    int status = 0;
    // A child killed by a signal, such as the alarm, has not exited normally, so exitStatus stays
    // -1.
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
        ending.exitStatus = WEXITSTATUS(status);
    return ending;
}

QStringList allScreenNames()
{
    return {"Title", "Story", "About", "Town", "Where", "CombatForm", "GameOver", "EndForm",
            "Crypt", "Mountain", "Swamp", "Store", "Temple", "Inn"};
}

namespace {

template <class T>
runtime::Screen &shown()
{
    Form<T>().Show();
    return Form<T>().get();
}

} // namespace

runtime::Screen &showScreen(const QString &name)
{
    // Built anew on each call. An unknown name makes value() return an empty std::function, and
    // calling that throws std::bad_function_call.
    const QHash<QString, std::function<runtime::Screen &()>> screens = {
        {"Title", shown<TitleScreen>}, {"Story", shown<StoryScreen>}, {"About", shown<About>},
        {"Town", shown<Town>},         {"Where", shown<Where>},        {"GameOver", shown<GameOver>},
        {"EndForm", shown<EndForm>},   {"Crypt", shown<Crypt>},        {"Mountain", shown<Mountain>},
        {"Swamp", shown<Swamp>},       {"Store", shown<Store>},        {"Temple", shown<Temple>},
        {"Inn", shown<Inn>},
        {"CombatForm", [] () -> runtime::Screen & {
             // An Orc is set first, so the encounter screen opens with a creature to fight.
             ThisPublic::SetOrc();
             return shown<CombatForm>();
         }}};
    return screens.value(name)();
}

QStringList statLines(StatsScreen &screen)
{
    return {screen.LevelLabel->text(), screen.HealthLabel->text(), screen.GoldLabel->text()};
}

QStringList loadedScreens()
{
    // Screens sort by their place in this order: the seven listed first, then the rest in
    // allScreenNames order. For example, Town and Crypt loaded give {"Crypt", "Town"}, because
    // QMap keeps its integer keys ascending.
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

void click(QAbstractButton *button)
{
    // A hidden button fails the test instead of being clicked; the failure returns only from
    // click, not from the calling test.
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + " is not on screen"));
    QWidget *screen = button->window();
    // Sent to the window's handle at the button's centre in window coordinates. Qt therefore
    // routes it like a real press, and a modal screen above blocks it.
    QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(screen, button->rect().center()));
}

void press(runtime::Screen &screen, int key, Qt::KeyboardModifiers modifiers)
{
    // Falls back to the screen itself when no control has focus.
    QWidget *target = screen.focusWidget() ? screen.focusWidget() : &screen;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

int runGameTest(int argc, char *argv[], QObject &test)
{
    // Keeps a platform the caller chose, otherwise uses offscreen, which runToTheEnd needs in
    // order to fork.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    runtime::setUpApplication("Morvath", "0.01.0002");
    return QTest::qExec(&test, argc, argv);
}
