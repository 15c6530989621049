// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The version block the executable carries.
#pragma once

namespace version {
extern const char ProductName[];
extern const char Version[]; // as the version block shows it: 0.01.0002
} // namespace version
