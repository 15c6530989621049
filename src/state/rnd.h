// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's one source of random draws, plus Int: the same sequence on every run.
#pragma once

#include <QList>

class StatValue;

namespace state {

// Next draw in [0, 1), single precision, as a StatValue of the single kind.
StatValue Rnd();

// The greatest whole number not above the argument, keeping its kind.
StatValue Int(const StatValue &value);

// Test seam: draws handed out before the generator's own, in order.
void injectDraws(const QList<float> &draws);
int pendingInjectedDraws();
void discardInjectedDraws();
// Counts every draw taken since the last reset, injected or generated.
int drawsTaken();
// Back to the generator's fixed starting state, with nothing injected.
void resetDraws();

} // namespace state
