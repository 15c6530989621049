// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the tests reach into the game state for. The game itself never includes this header.
#pragma once

#include <functional>

namespace state {

// Runs in place of ending the process, after the steps installed to run first; endProgram
// then returns to its caller. nullptr ends the process again.
void interceptProgramEnd(std::function<void()> instead);

} // namespace state
