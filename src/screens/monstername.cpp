// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/monstername.h"

#include <QCoreApplication>

namespace {

// What tells the three places a name stands in apart, for the translators: each row of the
// bestiary (state/monsters.cpp) lists its name with these three.
const char *placeOf(MonsterNamed as)
{
    switch (as) {
    case MonsterNamed::Alone:
        return "alone";
    case MonsterNamed::Killed:
        return "the one killed, with its article";
    case MonsterNamed::Killer:
        return "the killer, with its article";
    }
    return "alone";
}

} // namespace

QString monsterName(const StatValue &name, MonsterNamed as)
{
    const QByteArray english = name.toText().toUtf8();
    return QCoreApplication::translate("Monster", english.constData(), placeOf(as));
}
