// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// How the game state ends the program: through the front end's End, which closes every
// screen first. The state cannot close screens itself, so the front end installs it.
#pragma once

#include <functional>

namespace state {

// The front end's End; it must not return.
void setProgramEnd(std::function<void()> end);
// Runs the installed End, or ends the process at once with status 0 when none is installed.
[[noreturn]] void endProgram();

} // namespace state
