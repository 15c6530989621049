// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The one way the program ends. The game state cannot close screens, so the front end
// installs what runs first: the runtime closes every screen.
#pragma once

#include <functional>

namespace state {

// What the program's end runs before the process ends; installed once at start-up.
void setBeforeProgramEnd(std::function<void()> steps);
// Runs the installed steps, flushes the output and ends the process at once with the status
// (0 for the game's own ends). A test may intercept the end (state/testing.h), and then it
// returns: every caller makes it the last thing it does.
void endProgram(int status = 0);

} // namespace state
