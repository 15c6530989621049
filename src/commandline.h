// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The command line: --help, --version and Qt's own options. Anything else is an error.
// Read before the application exists, so answering needs no display.
#pragma once

namespace commandline {

// What the arguments ask of the game when they ask it to start.
struct Start {
    bool startTheGame = false;
    bool inDataFolder = false; // --data-folder: save in the XDG data folder, as from the menu
};

// Sets start.startTheGame when the arguments ask for the game (with --data-folder and Qt's
// own options); otherwise answers (help, version, or an error with the usage on stderr) and
// returns the exit status.
int answer(int argc, char *argv[], Start &start);

} // namespace commandline
