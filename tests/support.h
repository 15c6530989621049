// What every test of the game needs: headless screens, draws handed in, messages
// recorded, modal screens driven from a script, End observed, and a clean slate after.
#pragma once

#include "runtime/forms.h"
#include "runtime/program.h"
#include "runtime/screen.h"
#include "screens/statsframe.h"
#include "state/statvalue.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(StatValue)

// Values of each kind, short enough for tables of cases.
inline StatValue I(int v) { return StatValue::integer(std::int16_t(v)); }
inline StatValue L(int v) { return StatValue::longInteger(v); }
inline StatValue S(float v) { return StatValue::single(v); }
inline StatValue D(double v) { return StatValue::doubleValue(v); }

class GameFixture
{
public:
    // Call from each test class's init(): runs in a fresh empty current directory.
    void setUp();
    // Call from cleanup(): closes every screen and checks none is left behind.
    void tearDown();

    // The next time the named screen is shown modal, this runs inside its loop.
    void duringModal(const QString &screen, std::function<void(runtime::Screen &)> action);
    int modalsLeft() const { return int(modalActions_.size()); }

    QStringList messages;
    std::unique_ptr<QTemporaryDir> directory;

private:
    QList<QPair<QString, std::function<void(runtime::Screen &)>>> modalActions_;
    QString previousDirectory_;
};

// How a scenario that should end the program went, run in a child process where End
// really ends it: whether End was reached, the exit status, and how many screens were
// still loaded after End had closed them. Needs the offscreen platform: an X connection
// does not survive fork.
struct Ending {
    bool reachedEnd = false;
    int exitStatus = -1;
    int screensLeft = -1;
};
Ending runToTheEnd(const std::function<void()> &scenario);
// Checks that the scenario ends the program at once with status 0, every screen closed.
#define QVERIFY_ENDS_THE_PROGRAM(scenario)                                                                       \
    do {                                                                                                         \
        const Ending ending_ = runToTheEnd([&] { scenario; });                                                   \
        QVERIFY2(ending_.reachedEnd, "the program did not end");                                                 \
        QCOMPARE(ending_.exitStatus, 0);                                                                         \
        QCOMPARE(ending_.screensLeft, 0);                                                                        \
    } while (false)

// The fourteen screens by name, and each shown as play would show it (the encounter
// screen against an Orc).
QStringList allScreenNames();
runtime::Screen &showScreen(const QString &name);

// The level, health and gold lines a screen's Stats frame shows, top to bottom.
QStringList statLines(StatsScreen &screen);
// The screens loaded now, wild places first, marked " (hidden)" when loaded but not shown.
QStringList loadedScreens();

// A real mouse click on a control, the way a player makes one: through its window, so a
// screen under a modal one does not get it.
void click(QAbstractButton *button);
// A key typed into a screen, delivered to its focused control as the player's would be.
void press(runtime::Screen &screen, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Kind and value together, for QCOMPARE-style checks with a readable failure.
#define QCOMPARE_STAT(actual, expected)                                                                          \
    do {                                                                                                         \
        const StatValue actual_ = (actual);                                                                      \
        const StatValue expected_ = (expected);                                                                  \
        if (!actual_.sameAs(expected_))                                                                          \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3").arg(QStringLiteral(#actual), describe(actual_), \
                                                                          describe(expected_))));               \
    } while (false)

// A test main that runs headless and keeps Qt's note on exceptions leaving a nested loop
// (the way the End seam leaves them) out of the log.
int runGameTest(int argc, char *argv[], QObject &test);
#define MORVATH_TEST_MAIN(TestClass)                                                                             \
    int main(int argc, char *argv[])                                                                             \
    {                                                                                                            \
        TestClass test;                                                                                          \
        return runGameTest(argc, argv, test);                                                                    \
    }
