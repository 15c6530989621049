// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A fight's rounds: the player's swing, the monster's, and running away.
#include "state/combat.h"

#include "state/rnd.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using state::Int;
using state::Rnd;

namespace combat {
namespace {

// Hits when the roll reaches thac0 less armorClass: a Thac0 of 16 against armor class 6 needs 10
// or more. Damage runs from 1 to damage because Rnd stays below 1, and health may drop below zero.
Blow strike(const StatValue &thac0, const StatValue &armorClass, const StatValue &damage, StatValue &health)
{
    Blow blow;
    blow.roll = Int(Rnd() * 20) + 1;
    if (blow.roll < thac0 - armorClass)
        return blow;
    blow.hit = true;
    blow.damage = Int(damage * Rnd()) + 1;
    health = health - blow.damage;
    return blow;
}

} // namespace

Swing Attack()
{
    Swing swing{strike(Thac0, MonArmorClass, WeaponDamage, MonHealth), false};
    if (swing.hit && MonHealth <= 0) {
        swing.killed = true;
        Gold = Gold + MonGold;
        Experience = Experience + MonExp;
    }
    return swing;
}

MonsterSwing MonsterAttacks()
{
    // Nothing here checks whether the player's health has fallen to zero.
    return strike(MonThac0, ArmorClass, MonDamage, Health);
}

Flight Run()
{
    // Int(Rnd() * 4) gives 0 to 3, and only 1 escapes: one chance in four.
    const StatValue roll = Int(Rnd() * 4);
    return {roll, roll == 1};
}

} // namespace combat
