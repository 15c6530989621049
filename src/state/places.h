// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The wild places' rules: what a search, the Swamp's pool, the Crypt's coffin and the
// Mountain's mine turn up. Each draws its rolls and says what happened; what it changes in
// the game comes after the player has read about it, so the screens apply it then.
#pragma once

#include "state/statvalue.h"

namespace places {

using MonsterSetter = void (*)();

// A search finds a monster to fight (its setter fills the current-monster record), gold to
// look at, or nothing.
struct Find {
    enum class Kind { Monster, Gold, Nothing };
    Kind kind = Kind::Nothing;
    StatValue roll;
    MonsterSetter monster = nullptr;
    StatValue gold; // the gold seen; it is not picked up
};

// The Swamp: a roll of 0 to 12; a Goblin below 5, a Troll on 6 and 7, an Orc on 8 to 10.
Find SearchTheSwamp();
// The Crypt: a roll of 1 to 10; 1 is 1 to 30 gold, seen and left, a Zombie on 2 and 3, a Bat
// on 4 and 5, nothing on 6 and 7, a Skeleton above.
Find SearchTheCrypt();
// The Mountain: a roll of 1 to 10; a Goblin below 4, a Mad Dwarf on 4 to 7.
Find SearchTheMountain();

// The Swamp's Giant Toad and the Crypt's Lich are fought only while their flags say they live
// (false); the Mountain's Red Dragon whenever the player asks, dead or not.
bool ToadLives();
bool LichLives();

// The Swamp's pool, one roll in three each.
enum class PoolWater { Sickening = 1, Fine = 2, Healing = 3 };
struct Drink {
    StatValue roll;
    PoolWater water = PoolWater::Fine;
};
Drink DrinkFromThePool();
// Sickening water takes one health, healing water gives one unless health is at its
// maximum; false when nothing changed.
bool FeelTheWater(PoolWater water);

// The Crypt's coffin: a roll of 1 to 6; a trap below 3 that takes 1 to 3 health, a Skeleton
// on 3 and 4, empty above.
struct Coffin {
    enum class Kind { Trapped, Skeleton, Empty };
    Kind kind = Kind::Empty;
    StatValue roll;
    StatValue loss; // the health the trap takes
};
Coffin OpenTheCoffin();
void SpringTheTrap(const Coffin &coffin);

// The Mountain's mine: a roll of 1 to 100; 37 finds 1000 gold, above 80 is a cave-in.
struct Dig {
    enum class Kind { Gold, CaveIn, Nothing };
    Kind kind = Kind::Nothing;
    StatValue roll;
};
inline constexpr int MineGold = 1000;
Dig DigInTheMine();
void PickUpTheMineGold();

} // namespace places
