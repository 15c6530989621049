// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game as the player starts it, with the draws of a known short game handed in first: a
// search in the Crypt finds a Skeleton of health 1, the player misses and is hit for 1,
// then kills it. The screen-reader and window-manager tests play it with real keys. --no-announcements turns
// the spoken news off, to show that the test then fails. --whole-game plays to the ending (below).
// --report-windows prints the windows as the desktop has handed them to the game (below).
#include "app/rungame.h"
#include "runtime/testing.h"
#include "state/testing.h"
#include "state/thispublic.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

// --whole-game: a saved hero strong enough to kill each boss with one blow, and the draws of
// a game that first dies to a Zombie in the Crypt (missing three times, hit for 4 each time),
// restores that hero, drinks from the pool and is sickened, kills the Giant Toad, opens a
// trapped coffin (losing 1 health), and kills the Lich and the Red Dragon, each boss with one
// hit for 199.
static void prepareTheWholeGame()
{
    using namespace ThisPublic;
    NewGame();
    ArmorClass = -10;
    Thac0 = 1;
    MaxHealth = 100;
    Health = 100;
    Gold = 1000;
    WeaponDamage = 200;
    Level = 10;
    if (!SaveGame())
        qFatal("the hero could not be saved");
    NewGame();
    const float zombieRound[] = {0.0f, 0.99f, 0.99f};
    QList<float> draws{0.15f, 0.0f, 0.0f}; // a Zombie of health 1
    for (int round = 0; round < 3; ++round)
        draws.append(QList<float>(std::begin(zombieRound), std::end(zombieRound)));
    const QList<float> oneBlow{0.99f, 0.99f};
    draws.append(0.0f);         // the pool sickens
    draws.append(oneBlow);      // the Giant Toad
    draws.append({0.0f, 0.0f}); // a trapped coffin, 1 health lost
    draws.append(oneBlow);      // the Lich
    draws.append(oneBlow);      // the Red Dragon
    state::injectDraws(draws);
}

// --report-windows: a line on stdout whenever it changes, "active=TITLE WxH shown=A,B menu=yes|no":
// the window that has the keyboard (on Wayland, the one the compositor gave it to), its size,
// the titles of the windows shown, and whether a menu is open. The desktop tests read it where
// no window manager answers for native Wayland windows.
static QString windowsNow()
{
    QStringList shown;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::Popup)
            shown.append(window->windowTitle());
    std::sort(shown.begin(), shown.end());
    const QWidget *active = QApplication::activeWindow();
    const QString activeText = active
        ? QStringLiteral("%1 %2x%3").arg(active->windowTitle()).arg(active->width()).arg(active->height())
        : QStringLiteral("none");
    return QStringLiteral("active=%1 shown=%2 menu=%3")
        .arg(activeText, shown.join(u','), QApplication::activePopupWidget() ? u"yes" : u"no");
}

static void reportWindows()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [last = QString()]() mutable {
        const QString now = windowsNow();
        if (now == last)
            return;
        last = now;
        std::fputs(qPrintable(now + u'\n'), stdout);
        std::fflush(stdout);
    });
    timer->start(20);
}

int main(int argc, char *argv[])
{
    const QCommandLineOption noAnnouncements(QStringLiteral("no-announcements"),
                                             QStringLiteral("Say nothing of what happens (the test must notice)."));
    const QCommandLineOption wholeGame(QStringLiteral("whole-game"), QStringLiteral("Play to the ending."));
    const QCommandLineOption reportWindowsOption(QStringLiteral("report-windows"),
                                                 QStringLiteral("Print the windows whenever they change."));
    app::Variant variant;
    variant.commandLine.options = {noAnnouncements, wholeGame, reportWindowsOption};
    variant.titleShown = [&](const QCommandLineParser &commandLine) {
        if (commandLine.isSet(noAnnouncements))
            runtime::setAnnouncing(false);
        if (commandLine.isSet(reportWindowsOption))
            reportWindows();
        if (commandLine.isSet(wholeGame))
            prepareTheWholeGame();
        else
            state::injectDraws({0.75f, 0.0f, 0.0f, 0.0f, 0.99f, 0.5f, 0.99f, 0.0f});
    };
    return app::runGame(argc, argv, variant);
}
