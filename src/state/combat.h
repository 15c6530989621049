// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A fight's rules, round by round, on the current-monster record: the player's swing, the
// monster's, and running away. Each draws its rolls, changes health, and says what happened.
#pragma once

#include "state/statvalue.h"

namespace combat {

// The player's swing: a roll of 1 to 20 hits when it is at least Thac0 less the monster's
// armor class; a hit deals 1 to WeaponDamage. A kill brings the monster's gold and experience.
struct Swing {
    StatValue roll;
    bool hit = false;
    StatValue damage;
    bool killed = false;
};
Swing Attack();

// The monster's swing: a roll of 1 to 20 hits when it is at least its Thac0 less the player's
// armor class, and deals 1 to its damage.
struct MonsterSwing {
    StatValue roll;
    bool hit = false;
    StatValue damage;
};
MonsterSwing MonsterAttacks();

// Running away: a roll of 0 to 3, and 1 escapes.
struct Flight {
    StatValue roll;
    bool escaped = false;
};
Flight Run();

} // namespace combat
