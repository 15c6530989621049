// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Where a Wayland compositor draws no title bars (GNOME, weston), Qt draws its own: the title
// centred in 14-pixel type, clipped between the window's icon and three buttons, and a
// minimize and a maximize button whatever the window asks for. These keep the game whole there.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace runtime {

// Whether Qt draws the game's title bars: on Wayland.
bool qtDrawsTheTitleBars();

// The narrowest client area whose title shows whole in Qt's title bar.
int titleBarWidth(const QString &title);

// Minimized from Qt's title bar, a window would be out of reach where the desktop lists no
// windows (weston): bringBack runs instead, as soon as the click has been handled.
void bringBackWhenMinimized(QWidget &window, std::function<void()> bringBack);

// Where Qt draws the title bar, a window keeps its size: its flags ask for no maximize or help
// button, and as Qt's title bar offers Maximize all the same, a maximized or full-screen state
// is taken back at once.
void keepFromMaximizing(QWidget &window);

} // namespace runtime
