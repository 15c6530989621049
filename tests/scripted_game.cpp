// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game as the player starts it, with the draws of a known short game handed in first: a
// search in the Crypt finds a Skeleton of health 1, the player misses and is hit for 1,
// then kills it. The screen-reader and window-manager tests play it with real keys. --no-announcements turns
// the spoken news off, to show that the test then fails. --whole-game plays to the ending (below).
#include "app/rungame.h"
#include "runtime/testing.h"
#include "state/testing.h"
#include "state/thispublic.h"

#include <QCommandLineParser>

// --whole-game: a saved hero strong enough to kill each boss with one blow, and the draws of
// a game that first dies to a Zombie in the Crypt (missing three times, hit for 4 each time),
// restores that hero, and kills the Giant Toad, the Lich and the Red Dragon, each with one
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
    for (int boss = 0; boss < 3; ++boss)
        draws.append({0.99f, 0.99f});
    state::injectDraws(draws);
}

int main(int argc, char *argv[])
{
    const QCommandLineOption noAnnouncements(QStringLiteral("no-announcements"),
                                             QStringLiteral("Say nothing of what happens (the test must notice)."));
    const QCommandLineOption wholeGame(QStringLiteral("whole-game"), QStringLiteral("Play to the ending."));
    app::Variant variant;
    variant.commandLine.options = {noAnnouncements, wholeGame};
    variant.titleShown = [&](const QCommandLineParser &commandLine) {
        if (commandLine.isSet(noAnnouncements))
            runtime::setAnnouncing(false);
        if (commandLine.isSet(wholeGame))
            prepareTheWholeGame();
        else
            state::injectDraws({0.75f, 0.0f, 0.0f, 0.0f, 0.99f, 0.5f, 0.99f, 0.0f});
    };
    return app::runGame(argc, argv, variant);
}
