// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A fight's rules, round by round, on the current-monster record: the player's swing, the
// monster's, and running away. Each draws its rolls, changes health, and says what happened.
#pragma once

#include "state/statvalue.h"

namespace combat {

// A swing: a roll of 1 to 20 hits when it is at least the swinger's Thac0 less the target's
// armor class, and a hit takes 1 to the swinger's damage from the target's health.
struct Blow {
    StatValue roll;
    bool hit = false;
    StatValue damage;
};

// The player's swing at the monster (damage: WeaponDamage); a kill brings the monster's gold
// and experience.
struct Swing : Blow {
    bool killed = false;
};
Swing Attack();

// The monster's swing at the player.
using MonsterSwing = Blow;
MonsterSwing MonsterAttacks();

// Running away: a roll of 0 to 3, and 1 escapes.
struct Flight {
    StatValue roll;
    bool escaped = false;
};
Flight Run();

} // namespace combat
