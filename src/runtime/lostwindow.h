// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A screen's window destroyed from outside the game (xkill on one window, xdotool windowclose,
// a crashed window manager's leftovers): the game cannot go on without it, so it ends.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWindows)

namespace runtime {

// Installs the watch on X11, once; elsewhere it does nothing.
void endWhenAScreenLosesItsWindow();
// What the watch does when it finds one: logs it and ends the program with status 1, the
// saved game untouched.
void screenLostItsWindow(const QString &screen);

} // namespace runtime
