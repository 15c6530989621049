// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The application-wide settings the game's screens are drawn with.
#pragma once

#include <QString>

namespace runtime {

// Before the application exists: unless the player chose a window system, X11 (XWayland on
// a Wayland desktop), where the screens can be placed as the game places them, else Wayland.
void choosePlatform();

// Names the application and its desktop entry, gives every window the game's icon, picks
// the game's default font, and keeps the program running while no screen is shown (it ends
// only through End).
void setUpApplication(const char *name, const char *version);

// The family the screens are drawn in: Liberation Sans Narrow where it is installed, else the
// game's own Morvath Narrow, which takes the same room.
QString narrowFamily();

// The desktop entry's id, which desktops match running windows to (icon, grouping).
constexpr const char *DesktopEntryId = "org.morvath.Morvath";

} // namespace runtime
