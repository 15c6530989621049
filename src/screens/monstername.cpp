// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/monstername.h"

#include <QCoreApplication>

namespace {

// What tells the three places a name stands in apart, for the translators.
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

// Every name the game gives a monster, in each place, listed for the translation tools.
[[maybe_unused]] const struct {
    const char *source;
    const char *comment;
} translatedNames[] = {
    QT_TRANSLATE_NOOP3("Monster", "Orc", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Orc", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Orc", "the killer, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Troll", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Troll", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Troll", "the killer, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Zombie", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Zombie", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Zombie", "the killer, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Giant Toad", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Giant Toad", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Giant Toad", "the killer, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Lich", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Lich", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Lich", "the killer, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Red Dragon", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Red Dragon", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Red Dragon", "the killer, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Mad Dwarf", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Mad Dwarf", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Mad Dwarf", "the killer, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Bat", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Bat", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Bat", "the killer, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Skeleton", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Skeleton", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Skeleton", "the killer, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Goblin", "alone"),
    QT_TRANSLATE_NOOP3("Monster", "Goblin", "the one killed, with its article"),
    QT_TRANSLATE_NOOP3("Monster", "Goblin", "the killer, with its article"),
};

} // namespace

QString monsterName(const StatValue &name, MonsterNamed as)
{
    const QByteArray english = name.toText().toUtf8();
    return QCoreApplication::translate("Monster", english.constData(), placeOf(as));
}
