// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The application-wide settings the game's screens are drawn with.
#pragma once

namespace runtime {

// Names the application, picks the game's default font, and keeps the program running
// while no screen is shown (it ends only through End).
void setUpApplication(const char *name, const char *version);

} // namespace runtime
