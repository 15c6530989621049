// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The monsters of the game and the quest flags their bosses carry.
#include "state/thispublic.h"

#include "state/rnd.h"

#include <QtGlobal>

#include <string_view>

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

// Every monster of the game, one row each: its stat block, then its name as the encounter
// screen shows it alone, as the one killed and as the killer, for the translation tools
// (screens/monstername.h). A monster added to the game is a row here.
// clang-format off
constexpr MonsterStats monsters[] = {
    {.name = "Orc",        .health = {7, 1},     .gold = fixed(10),    .experience = 15,   .armorClass = 6,  .thac0 = 16, .damage = 5,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Orc", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Orc", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Orc", "the killer, with its article")}},
    {.name = "Troll",      .health = {20, 1},    .gold = fixed(50),    .experience = 75,   .armorClass = 4,  .thac0 = 14, .damage = 6,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Troll", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Troll", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Troll", "the killer, with its article")}},
    {.name = "Zombie",     .health = {5, 1},     .gold = {15, 5},      .experience = 10,   .armorClass = 7,  .thac0 = 17, .damage = 4,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Zombie", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Zombie", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Zombie", "the killer, with its article")}},
    {.name = "Giant Toad", .health = fixed(20),  .gold = fixed(500),   .experience = 500,  .armorClass = 3,  .thac0 = 10, .damage = 7,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Giant Toad", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Giant Toad", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Giant Toad", "the killer, with its article")}},
    {.name = "Lich",       .health = fixed(50),  .gold = fixed(1000),  .experience = 1000, .armorClass = 1,  .thac0 = 9,  .damage = 20,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Lich", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Lich", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Lich", "the killer, with its article")}},
    {.name = "Red Dragon", .health = fixed(100), .gold = fixed(20000), .experience = 2000, .armorClass = -5, .thac0 = 5,  .damage = 50,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Red Dragon", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Red Dragon", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Red Dragon", "the killer, with its article")}},
    {.name = "Mad Dwarf",  .health = {10, 1},    .gold = fixed(30),    .experience = 10,   .armorClass = 6,  .thac0 = 16, .damage = 5,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Mad Dwarf", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Mad Dwarf", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Mad Dwarf", "the killer, with its article")}},
    {.name = "Bat",        .health = {2, 1},     .gold = fixed(1),     .experience = 3,    .armorClass = 8,  .thac0 = 20, .damage = 1,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Bat", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Bat", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Bat", "the killer, with its article")}},
    {.name = "Skeleton",   .health = {7, 1},     .gold = {5, 5},       .experience = 10,   .armorClass = 8,  .thac0 = 19, .damage = 1,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Skeleton", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Skeleton", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Skeleton", "the killer, with its article")}},
    {.name = "Goblin",     .health = {4, 1},     .gold = {6, 1},       .experience = 5,    .armorClass = 9,  .thac0 = 20, .damage = 2,
     .translated = {QT_TRANSLATE_NOOP3("Monster", "Goblin", "alone"),
                    QT_TRANSLATE_NOOP3("Monster", "Goblin", "the one killed, with its article"),
                    QT_TRANSLATE_NOOP3("Monster", "Goblin", "the killer, with its article")}},
};
// clang-format on

// The row of one of the game's own monsters; a name the table lacks does not compile.
consteval const MonsterStats &designed(std::string_view name)
{
    for (const MonsterStats &monster : monsters)
        if (name == monster.name)
            return monster;
    throw "no monster of that name in the bestiary";
}

} // namespace

constinit const std::span<const MonsterStats> Bestiary = monsters;

void SetMonster(std::string_view name)
{
    for (const MonsterStats &monster : Bestiary)
        if (name == monster.name)
            return setMonster(monster);
    qFatal("No monster is named %.*s in the bestiary", int(name.size()), name.data());
}

void SetOrc()
{
    setMonster(designed("Orc"));
}

void SetTroll()
{
    setMonster(designed("Troll"));
}

void SetZombie()
{
    setMonster(designed("Zombie"));
}

void SetGiantToad()
{
    setMonster(designed("Giant Toad"));
}

void SetLich()
{
    setMonster(designed("Lich"));
}

void SetRedDragon()
{
    setMonster(designed("Red Dragon"));
}

void SetMadDwarf()
{
    setMonster(designed("Mad Dwarf"));
}

void SetBat()
{
    setMonster(designed("Bat"));
}

void SetSkeleton()
{
    setMonster(designed("Skeleton"));
}

void SetGoblin()
{
    setMonster(designed("Goblin"));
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
