// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The ten monsters of the game and the quest flags their bosses carry.
#include "state/thispublic.h"

#include "state/rnd.h"

#include <array>

using state::Int;
using state::Rnd;

namespace ThisPublic {
namespace {

// Int(Rnd * range) + lowest: one draw, a whole number held as a single; or a fixed value, a
// 16-bit integer, when there is no range.
StatValue rolled(const Dice &dice)
{
    if (dice.range == 0)
        return dice.lowest;
    return Int(Rnd() * dice.range) + dice.lowest;
}

// Fills the current-monster record, field by field: the health is drawn before the gold.
void setMonster(const MonsterStats &monster)
{
    MonName = monster.name;
    MonHealth = rolled(monster.health);
    MonGold = rolled(monster.gold);
    MonExp = monster.experience;
    MonArmorClass = monster.armorClass;
    MonThac0 = monster.thac0;
    MonDamage = monster.damage;
}

constexpr Dice fixed(int value)
{
    return {0, value};
}

// clang-format off
constexpr MonsterStats Orc       {.name = "Orc",         .health = {7, 1},      .gold = fixed(10),    .experience = 15,   .armorClass = 6,  .thac0 = 16, .damage = 5};
constexpr MonsterStats Troll     {.name = "Troll",       .health = {20, 1},     .gold = fixed(50),    .experience = 75,   .armorClass = 4,  .thac0 = 14, .damage = 6};
constexpr MonsterStats Zombie    {.name = "Zombie",      .health = {5, 1},      .gold = {15, 5},      .experience = 10,   .armorClass = 7,  .thac0 = 17, .damage = 4};
constexpr MonsterStats GiantToad {.name = "Giant Toad",  .health = fixed(20),   .gold = fixed(500),   .experience = 500,  .armorClass = 3,  .thac0 = 10, .damage = 7};
constexpr MonsterStats Lich      {.name = "Lich",        .health = fixed(50),   .gold = fixed(1000),  .experience = 1000, .armorClass = 1,  .thac0 = 9,  .damage = 20};
constexpr MonsterStats RedDragon {.name = "Red Dragon",  .health = fixed(100),  .gold = fixed(20000), .experience = 2000, .armorClass = -5, .thac0 = 5,  .damage = 50};
constexpr MonsterStats MadDwarf  {.name = "Mad Dwarf",   .health = {10, 1},     .gold = fixed(30),    .experience = 10,   .armorClass = 6,  .thac0 = 16, .damage = 5};
constexpr MonsterStats Bat       {.name = "Bat",         .health = {2, 1},      .gold = fixed(1),     .experience = 3,    .armorClass = 8,  .thac0 = 20, .damage = 1};
constexpr MonsterStats Skeleton  {.name = "Skeleton",    .health = {7, 1},      .gold = {5, 5},       .experience = 10,   .armorClass = 8,  .thac0 = 19, .damage = 1};
constexpr MonsterStats Goblin    {.name = "Goblin",      .health = {4, 1},      .gold = {6, 1},       .experience = 5,    .armorClass = 9,  .thac0 = 20, .damage = 2};
// clang-format on

} // namespace

const std::array<MonsterStats, 10> Bestiary
    = {Orc, Troll, Zombie, GiantToad, Lich, RedDragon, MadDwarf, Bat, Skeleton, Goblin};

void SetOrc()
{
    setMonster(Orc);
}

void SetTroll()
{
    setMonster(Troll);
}

void SetZombie()
{
    setMonster(Zombie);
}

void SetGiantToad()
{
    setMonster(GiantToad);
}

void SetLich()
{
    setMonster(Lich);
}

void SetRedDragon()
{
    setMonster(RedDragon);
}

void SetMadDwarf()
{
    setMonster(MadDwarf);
}

void SetBat()
{
    setMonster(Bat);
}

void SetSkeleton()
{
    setMonster(Skeleton);
}

void SetGoblin()
{
    setMonster(Goblin);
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
