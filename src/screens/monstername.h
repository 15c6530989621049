// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A monster's name as the screens show it, in the player's language. The game state keeps
// the English name, which the saved game and the boss checks rely on.
#pragma once

#include "state/statvalue.h"

#include <QString>

// Where the name stands: alone after "Creatrue: ", as the one killed ("You have killed the
// %1."), or as the killer ("You have been killed by the %1."). English needs the bare name
// each time; other languages need an article or a case that differs.
enum class MonsterNamed { Alone, Killed, Killer };

QString monsterName(const StatValue &name, MonsterNamed as);
