// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The character record, the quest flags, the stat lines and the current monster.
#include "state/thispublic.h"

#include "state/programend.h"
#include "state/testing.h"

#include <QCoreApplication>

namespace ThisPublic {

StatValue ArmorClass;
StatValue Thac0;
StatValue MaxHealth;
StatValue Health;
StatValue Gold;
StatValue Level;
StatValue DragonDead;
StatValue LichDead;
StatValue ToadDead;
StatValue LevelText;
StatValue HealthText;
StatValue GoldText;
StatValue Experience;
StatValue MonName;
StatValue MonHealth;
StatValue MonGold;
StatValue MonExp;
StatValue MonArmorClass;
StatValue MonThac0;
StatValue MonDamage;
StatValue WeaponDamage;

QString HealthLine()
{
    // The maximum comes first: "Health: 10/7" is 7 out of 10.
    //: %1 is the most health there can be, %2 the health now.
    return QCoreApplication::translate("ThisPublic", "Health: %1/%2").arg(MaxHealth.toText(), Health.toText());
}

void UpdateStats()
{
    //: The Stats frame's gold line.
    GoldText = QCoreApplication::translate("ThisPublic", "Gold: %1").arg(Gold.toText());
    //: The Stats frame's level line.
    LevelText = QCoreApplication::translate("ThisPublic", "Level: %1").arg(Level.toText());
    HealthText = HealthLine();
}

bool IsDead()
{
    return Health <= 0;
}

void NewGame()
{
    WeaponDamage = 4;
    ArmorClass = 10;
    Experience = 0;
    Thac0 = 20;
    MaxHealth = 10;
    Health = 10;
    Gold = 100;
    Level = 1;
    DragonDead = StatValue::boolean(false);
    LichDead = StatValue::boolean(false);
    ToadDead = StatValue::boolean(false);
}

void QuitGame()
{
    state::endProgram();
}

void ClearAll()
{
    for (StatValue *field : {&ArmorClass, &Thac0,    &MaxHealth, &Health,        &Gold,     &Level,      &DragonDead,
                             &LichDead,   &ToadDead, &LevelText, &HealthText,    &GoldText, &Experience, &MonName,
                             &MonHealth,  &MonGold,  &MonExp,    &MonArmorClass, &MonThac0, &MonDamage,  &WeaponDamage})
        *field = StatValue();
}

} // namespace ThisPublic
