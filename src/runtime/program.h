// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// End, as the game's screens call it.
#pragma once

namespace runtime {

// Close every screen and end the program at once with status 0: the program's one end,
// state::endProgram, which the runtime makes close every screen first (setUpApplication).
void End();

} // namespace runtime
