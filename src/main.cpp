// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Morvath: the game as the player starts it (app/rungame.h).
#include "app/rungame.h"

int main(int argc, char *argv[])
{
    return app::runGame(argc, argv);
}
