// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Town's services as rules: the Inn, the quest, the Temple and the Store.
#include "state/services.h"

#include "state/rnd.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using state::Int;
using state::Rnd;

namespace services {

bool Rest()
{
    if (!(Gold >= NightPrice))
        return false;
    Health = MaxHealth;
    Gold = Gold - NightPrice;
    return true;
}

bool Killed(const StatValue &deadFlag)
{
    return !(deadFlag == StatValue::boolean(false));
}

bool QuestIsDone()
{
    return Killed(DragonDead) && Killed(LichDead) && Killed(ToadDead);
}

StatValue ExperienceNeeded()
{
    return Level * 500;
}

bool Train(const StatValue &needed)
{
    if (needed > Experience)
        return false;
    Level = Level + 1;
    MaxHealth = (MaxHealth + Int(Rnd() * 10)) + 5;
    Thac0 = Thac0 - 1;
    return true;
}

StatValue WeaponPrice()
{
    return WeaponDamage * 50;
}

StatValue ArmorPrice()
{
    return (11 - ArmorClass) * 100;
}

StatValue PriceOf(bool weapon, bool armor)
{
    if (!weapon && !armor)
        return 0;
    if (weapon && !armor)
        return WeaponPrice();
    if (armor && !weapon)
        return ArmorPrice();
    return ArmorPrice() + WeaponPrice();
}

bool Buy(const std::optional<StatValue> &price, bool weapon, bool armor)
{
    if (!price || !(*price >= 0) || !(*price <= Gold))
        return false;
    if (weapon)
        WeaponDamage = WeaponDamage + 1;
    if (armor)
        ArmorClass = ArmorClass - 1;
    Gold = Gold - *price;
    return true;
}

} // namespace services
