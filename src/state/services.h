// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Town's services as rules on the game state: what each costs and what it changes. Each
// says whether it happened; the screens say so to the player and move on.
#pragma once

#include "state/statvalue.h"

#include <optional>

namespace services {

// The Inn: a night costs 10 gold and brings health back to the maximum, of its kind.
inline constexpr int NightPrice = 10;
// False when the gold is short; then nothing changes.
bool Rest();

// The quest: the Dragon, the Lich and the Toad killed (a flag counts as killed when it is not
// false), which lets the player go home from the Inn.
bool Killed(const StatValue &deadFlag);
bool QuestIsDone();

// The Temple: the next level asks 500 experience a level; training spends none.
StatValue ExperienceNeeded();
// A level against the threshold the Temple showed (so several levels can be trained in one
// visit): 5 to 14 more maximum health, from one draw, and a Thac0 one better. False when the
// experience is short; then nothing changes and nothing is drawn.
bool Train(const StatValue &needed);

// The Store: a better weapon costs 50 a point of damage it deals now, better armor 100 a point
// of armor class below 11.
StatValue WeaponPrice();
StatValue ArmorPrice();
StatValue PriceOf(bool weapon, bool armor);
// Buys what is ticked at the price the Store shows: none (a cost that is no number), a price
// below nothing or above the gold buys nothing, and false says so.
bool Buy(const std::optional<StatValue> &price, bool weapon, bool armor);

} // namespace services
