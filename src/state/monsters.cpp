// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The ten monsters of the game and the quest flags their bosses carry.
#include "state/thispublic.h"

#include "state/rnd.h"

using state::Int;
using state::Rnd;

namespace ThisPublic {
namespace {

// Int(Rnd * range) + lowest: one draw, a whole number held as a single.
StatValue drawn(int range, int lowest)
{
    return Int(Rnd() * range) + lowest;
}

void setMonster(const char *name, const StatValue &health, const StatValue &gold, int exp, int armorClass, int thac0,
                int damage)
{
    MonName = name;
    MonHealth = health;
    MonGold = gold;
    MonExp = exp;
    MonArmorClass = armorClass;
    MonThac0 = thac0;
    MonDamage = damage;
}

} // namespace

// Each setter draws its health before its gold: arguments are evaluated in an unspecified
// order in C++, so two-draw setters take the health first into a local.

void SetOrc()
{
    setMonster("Orc", drawn(7, 1), 10, 15, 6, 16, 5);
}

void SetTroll()
{
    setMonster("Troll", drawn(20, 1), 50, 75, 4, 14, 6);
}

void SetZombie()
{
    const StatValue health = drawn(5, 1);
    setMonster("Zombie", health, drawn(15, 5), 10, 7, 17, 4);
}

void SetGiantToad()
{
    setMonster("Giant Toad", 20, 500, 500, 3, 10, 7);
}

void SetLich()
{
    setMonster("Lich", 50, 1000, 1000, 1, 9, 20);
}

void SetRedDragon()
{
    setMonster("Red Dragon", 100, 20000, 2000, -5, 5, 50);
}

void SetMadDwarf()
{
    setMonster("Mad Dwarf", drawn(10, 1), 30, 10, 6, 16, 5);
}

void SetBat()
{
    setMonster("Bat", drawn(2, 1), 1, 3, 8, 20, 1);
}

void SetSkeleton()
{
    const StatValue health = drawn(7, 1);
    setMonster("Skeleton", health, drawn(5, 5), 10, 8, 19, 1);
}

void SetGoblin()
{
    const StatValue health = drawn(4, 1);
    setMonster("Goblin", health, drawn(6, 1), 5, 9, 20, 2);
}

void MarkBossKilled()
{
    if (MonName == "Lich")
        LichDead = StatValue::boolean(true);
    else if (MonName == "Red Dragon")
        DragonDead = StatValue::boolean(true);
    else if (MonName == "Giant Toad")
        ToadDead = StatValue::boolean(true);
}

} // namespace ThisPublic
