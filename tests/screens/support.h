// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What every test of the screens needs besides the game state's: headless screens, messages
// recorded, modal screens driven from a script, and no screen left after.
#pragma once

#include "runtime/forms.h"
#include "runtime/screen.h"
#include "runtime/testing.h"
#include "screens/statsframe.h"
#include "statesupport.h"

#include <QAbstractButton>
#include <QStringList>

#include <functional>

using runtime::Form;

class GameTest : public StateTest
{
    Q_OBJECT

public:
    GameTest();
    // Called by QTEST_MAIN before the application exists: headless unless the run names a
    // platform.
    static void initMain();

protected slots:
    void init();
    // Closes every screen and checks none is left behind; every seam back to the real one.
    void cleanup();

protected:
    // The next time the named screen is shown modal, this runs inside its loop.
    void duringModal(const QString &screen, std::function<void(runtime::Screen &)> action);
    int modalsLeft() const { return int(modalActions_.size()); }

    QStringList messages;
    QStringList announcements; // what a screen reader was told besides the screens' own texts

private:
    QList<QPair<QString, std::function<void(runtime::Screen &)>>> modalActions_;
};

// How a scenario that should end the program went, run in a child process where the end
// really ends it: whether the end was reached, the exit status, and how many screens were
// still loaded after the end had closed them. Needs the offscreen platform: an X connection
// does not survive fork.
struct Ending {
    bool reachedEnd = false;
    int exitStatus = -1;
    int screensLeft = -1;
};
Ending runToTheEnd(const std::function<void()> &scenario);
// Checks that the scenario ends the program at once with status 0, every screen closed.
#define QVERIFY_ENDS_THE_PROGRAM(scenario) \
    do { \
        const Ending ending_ = runToTheEnd([&] { scenario; }); \
        QVERIFY2(ending_.reachedEnd, "the program did not end"); \
        QCOMPARE(ending_.exitStatus, 0); \
        QCOMPARE(ending_.screensLeft, 0); \
    } while (false)

// The data of a test run once on every screen: one column "screen", a row for each.
void addEveryScreenAsARow();
// The fourteen screens by name, and each shown as play would show it (the encounter
// screen against an Orc).
QStringList allScreenNames();
runtime::Screen &showScreen(const QString &name);

// The three wild places, for tables of cases that name a place: its screen, its boss and
// the button that fights it, and its way out.
struct WildPlaceCase {
    const char *name; // the screen's objectName; the chooser's option is name + "Option"
    const char *boss; // the monster its boss button fights
    StatsScreen &(*instance)();
    QPushButton *(*bossButton)();
    QPushButton *(*leaveButton)();
};
const QList<WildPlaceCase> &wildPlaces();
const WildPlaceCase &wildPlace(const QString &name);

// The level, health and gold lines a screen's Stats frame shows, top to bottom.
QStringList statLines(StatsScreen &screen);
// The screens loaded now, wild places first, marked " (hidden)" when loaded but not shown.
QStringList loadedScreens();

// From the Town through the chooser to the named wild place, as a player goes.
void travelTo(const QString &place);

// A real mouse click on a control, the way a player makes one: through its window, so a
// screen under a modal one does not get it.
void click(QAbstractButton *button);
// Keys typed faster than the game takes them: every one is queued for the screen's window
// before the first is handled, as on a desktop that was busy for a moment.
void burst(runtime::Screen &screen, const QList<Qt::Key> &keys);
// A key typed into a screen, delivered to its focused control as the player's would be.
void press(runtime::Screen &screen, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
