// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What each screen costs (load, show to first paint, unload), a move between two screens, a
// combat round, a save and a load, and the memory of 10,000 screen moves.
#include "app/rungame.h"
#include "runtime/forms.h"
#include "runtime/testing.h"
#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/registry.h"
#include "screens/town.h"
#include "screens/where.h"
#include "state/testing.h"
#include "state/thispublic.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace ThisPublic;
using runtime::Form;

namespace {

// Notes when a widget has been painted.
class PaintWatch : public QObject
{
public:
    // Set by eventFilter at the first paint after watch(); the wait loops poll it.
    bool painted = false;
    // Clears the flag and installs the filter. The filter removes itself after one paint, so each
    // call catches only the next paint of that widget.
    void watch(QWidget *widget)
    {
        painted = false;
        widget->installEventFilter(this);
    }

protected:
    // Returns false so the paint still reaches the widget.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted = true;
            watched->removeEventFilter(this);
        }
        return false;
    }
};

// One watcher shared by every measure. Only one wait runs at a time, so a single flag is enough.
PaintWatch paintWatch;

// Blocks in the event loop until the watched widget paints. If that widget never paints, it never
// returns.
void untilPainted()
{
    while (!paintWatch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Delivers pending deleteLater deletions now. Unload times then include the destruction, and soak
// memory is not held by queued objects.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Takes the upper middle value for an even count: 200 samples give index 100, the 101st smallest.
// It expects at least one value.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Converts nanoseconds to microseconds, so 2,500,000 ns gives 2500.0.
double microseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1000.0;
}

// The second field of /proc/self/statm is the resident page count. With 25,600 pages of 4096 bytes
// this gives 100 MiB. It returns 0 when the file cannot be opened.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// prepare runs once, outside the timings. The watch is installed before show(), so the first paint
// after showing is the one that ends the timing.
void measureScreen(const ScreenEntry &screen, int repeats)
{
    if (screen.prepare)
        screen.prepare();
    std::vector<double> load, show, unload;
    for (int i = 0; i < repeats; ++i) {
        load.push_back(microseconds([&] { screen.instance(); }));
        show.push_back(microseconds([&] {
            paintWatch.watch(&screen.instance());
            screen.show();
            untilPainted();
        }));
        unload.push_back(microseconds([&] {
            screen.unload();
            flushDeletions();
        }));
    }
    std::printf("| %s | %.0f | %.0f | %.0f |\n", screen.name, median(load), median(show), median(unload));
}

// Each repeat records two moves, Town to Where and back, so 200 repeats give 400 samples. Before
// each click, the watch goes on the screen being moved to.
void moveBetweenScreens(int repeats)
{
    Form<Town>().Show();
    std::vector<double> moves;
    for (int i = 0; i < repeats; ++i) {
        moves.push_back(microseconds([] {
            paintWatch.watch(&Form<Where>().get());
            Form<Town>()->LeaveButton->click();
            untilPainted();
        }));
        moves.push_back(microseconds([] {
            paintWatch.watch(&Form<Town>().get());
            Form<Where>()->GoButton->click();
            untilPainted();
        }));
        flushDeletions();
    }
    Form<Town>().Unload();
    flushDeletions();
    std::printf("| a move between two screens (Town and Where), show to first paint | %.0f µs |\n", median(moves));
}

// Health on both sides is set to 1000000 before the fight opens. Processing events after Show
// keeps the form's first paint out of the first round.
void combatRound(int repeats)
{
    Form<Crypt>().Show();
    SetRedDragon();
    MonHealth = 1000000;
    Health = 1000000;
    std::vector<double> rounds;
    Form<CombatForm>().Show();
    QCoreApplication::processEvents();
    for (int i = 0; i < repeats; ++i) {
        // Fresh draws go in before each round, so every timed click takes the same path.
        state::injectDraws({0.99f, 0.5f, 0.5f, 0.5f}); // a hit and a hit back
        rounds.push_back(microseconds([] {
            paintWatch.watch(Form<CombatForm>()->HealthLabel); // it changes every round
            Form<CombatForm>()->AttackButton->click();
            untilPainted();
        }));
    }
    Form<CombatForm>().Unload();
    Form<Crypt>().Unload();
    flushDeletions();
    std::printf("| a combat round, click to the health label repainted | %.0f µs |\n", median(rounds));
}

// Saves and loads happen in a temporary folder made current. The previous folder is restored
// before the temporary one is removed at scope end.
void saveAndLoad(int repeats)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    std::vector<double> saves, loads;
    for (int i = 0; i < repeats; ++i) {
        saves.push_back(microseconds([] { SaveGame(); }));
        loads.push_back(microseconds([] { LoadGame(); }));
    }
    QDir::setCurrent(previous);
    std::printf("| SaveGame (atomic replace, file and folder synced) | %.0f µs |\n", median(saves));
    std::printf("| LoadGame | %.0f µs |\n", median(loads));
}

// Even moves leave the Town and odd ones go back, so a move is only valid from the matching
// screen. The 200 warm-up moves are an even count, so the measured loop starts again in the Town.
void soak(int moves)
{
    Form<Town>().Show();
    auto move = [](int i) {
        if (i % 2 == 0)
            Form<Town>()->LeaveButton->click();
        else
            Form<Where>()->GoButton->click();
        QCoreApplication::processEvents();
        flushDeletions();
    };
    for (int i = 0; i < 200; ++i) // warm up: caches, fonts, pools
        move(i);
    const double before = residentMiB();
    for (int i = 0; i < moves; ++i)
        move(i);
    const double after = residentMiB();
    Form<Town>().Unload();
    Form<Where>().Unload();
    flushDeletions();
    // The change in MiB times 1024 gives KiB, so 0.5 MiB prints +512.
    std::printf("| memory across %d screen moves | %.2f MiB before, %.2f MiB after, %+.0f KiB |\n", moves, before,
                after, (after - before) * 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::setUpAsTheGame();
    QStringList messages;
    runtime::recordMessagesInto(&messages);
    NewGame();
    // The combat measure runs five times as many rounds, 1000.
    const int repeats = 200;

    std::printf("| screen | load, µs | show to first paint, µs | unload, µs |\n|---|---|---|---|\n");
    for (const ScreenEntry &screen : allScreens())
        measureScreen(screen, repeats);

    std::printf("\n| measure | median |\n|---|---|\n");
    moveBetweenScreens(repeats);
    combatRound(repeats * 5);
    saveAndLoad(repeats);
    soak(10000);
    return 0;
}
