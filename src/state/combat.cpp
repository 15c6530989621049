// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/combat.h"

#include "state/rnd.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using state::Int;
using state::Rnd;

namespace combat {

Swing Attack()
{
    Swing swing;
    swing.roll = Int(Rnd() * 20) + 1;
    if (swing.roll < Thac0 - MonArmorClass)
        return swing;
    swing.hit = true;
    swing.damage = Int(WeaponDamage * Rnd()) + 1;
    MonHealth = MonHealth - swing.damage;
    if (MonHealth <= 0) {
        swing.killed = true;
        Gold = Gold + MonGold;
        Experience = Experience + MonExp;
    }
    return swing;
}

MonsterSwing MonsterAttacks()
{
    MonsterSwing swing;
    swing.roll = Int(Rnd() * 20) + 1;
    if (swing.roll < MonThac0 - ArmorClass)
        return swing;
    swing.hit = true;
    swing.damage = Int(MonDamage * Rnd()) + 1;
    Health = Health - swing.damage;
    return swing;
}

Flight Run()
{
    const StatValue roll = Int(Rnd() * 4);
    return {roll, roll == 1};
}

} // namespace combat
