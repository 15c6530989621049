// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The wild places' rolls: searches, the pool, the coffin and the mine.
#include "state/places.h"

#include "state/rnd.h"
#include "state/services.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using state::Int;
using state::Rnd;

namespace places {
namespace {

Find monster(const StatValue &roll, MonsterSetter setter)
{
    return {Find::Kind::Monster, roll, setter, {}};
}

Find nothing(const StatValue &roll)
{
    return {Find::Kind::Nothing, roll, nullptr, {}};
}

} // namespace

Find SearchTheSwamp()
{
    // The odds: five in thirteen for a Goblin, two for a Troll, three for an Orc and three for
    // nothing.
    const StatValue roll = Int(Rnd() * 13);
    if (roll < 5)
        return monster(roll, SetGoblin);
    if (roll == 6 || roll == 7)
        return monster(roll, SetTroll);
    if (roll == 8 || roll == 9 || roll == 10)
        return monster(roll, SetOrc);
    return nothing(roll); // 5, 11 and 12
}

Find SearchTheCrypt()
{
    const StatValue roll = Int(Rnd() * 10) + 1;
    // A gold find takes a second draw for its amount, which shifts every later draw by one more
    // than the other finds do.
    if (roll == 1)
        return {Find::Kind::Gold, roll, nullptr, Int(Rnd() * 30) + 1};
    if (roll == 2 || roll == 3)
        return monster(roll, SetZombie);
    if (roll == 4 || roll == 5)
        return monster(roll, SetBat);
    if (roll == 6 || roll == 7)
        return nothing(roll);
    // 8, 9 and 10 give a Skeleton: three chances in ten.
    return monster(roll, SetSkeleton);
}

Find SearchTheMountain()
{
    const StatValue roll = Int(Rnd() * 10) + 1;
    if (roll < 4)
        return monster(roll, SetGoblin);
    if (roll == 4 || roll == 5 || roll == 6 || roll == 7)
        return monster(roll, SetMadDwarf);
    // 8, 9 and 10 find nothing.
    return nothing(roll);
}

bool ToadLives()
{
    return !services::Killed(ToadDead);
}

bool LichLives()
{
    return !services::Killed(LichDead);
}

Drink DrinkFromThePool()
{
    const StatValue roll = Int(Rnd() * 3) + 1;
    if (roll == 1)
        return {roll, PoolWater::Sickening};
    if (roll == 2)
        return {roll, PoolWater::Fine};
    return {roll, PoolWater::Healing};
}

bool FeelTheWater(PoolWater water)
{
    switch (water) {
    case PoolWater::Sickening:
        Health = Health - 1;
        return true;
    case PoolWater::Fine:
        return false;
    case PoolWater::Healing:
        // At maximum health the healing water changes nothing, and the function returns false to
        // say so.
        if (Health == MaxHealth)
            return false;
        Health = Health + 1;
        return true;
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

Coffin OpenTheCoffin()
{
    const StatValue roll = Int(Rnd() * 6) + 1;
    // The trap's loss is drawn along with the coffin, before the player reads about it;
    // SpringTheTrap applies it later.
    if (roll < 3)
        return {Coffin::Kind::Trapped, roll, Int(Rnd() * 3) + 1};
    if (roll == 3 || roll == 4)
        return {Coffin::Kind::Skeleton, roll, {}};
    return {Coffin::Kind::Empty, roll, {}};
}

void SpringTheTrap(const Coffin &coffin)
{
    // The loss is taken whole, and nothing keeps health from reaching zero or below.
    Health = Health - coffin.loss;
}

Dig DigInTheMine()
{
    const StatValue roll = Int(Rnd() * 100) + 1;
    // 37 exactly is one chance in a hundred, 81 to 100 are twenty, and the other 79 find nothing.
    if (roll == 37)
        return {Dig::Kind::Gold, roll};
    if (roll > 80)
        return {Dig::Kind::CaveIn, roll};
    return {Dig::Kind::Nothing, roll};
}

void PickUpTheMineGold()
{
    // The dig is not checked here: every call adds the gold.
    Gold = Gold + MineGold;
}

} // namespace places
