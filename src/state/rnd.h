// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's one source of random draws, plus Int: the same sequence on every run.
#pragma once

class StatValue;

namespace state {

// Next draw in [0, 1), single precision, as a StatValue of the single kind.
StatValue Rnd();

// The greatest whole number not above the argument, keeping its kind.
StatValue Int(const StatValue &value);

} // namespace state
