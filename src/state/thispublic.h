// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// ThisPublic: the whole game state and the procedures that act on it, for the life of the program.
#pragma once

#include "state/statvalue.h"

#include <span>
#include <string_view>

namespace savefile {
struct FileProblem;
}

namespace ThisPublic {

// In the order the module declares them. Every field is empty until a new or loaded game.
extern StatValue ArmorClass;
extern StatValue Thac0;
extern StatValue MaxHealth;
extern StatValue Health;
extern StatValue Gold;
extern StatValue Level;
extern StatValue DragonDead;
extern StatValue LichDead;
extern StatValue ToadDead;
extern StatValue LevelText;
extern StatValue HealthText;
extern StatValue GoldText;
extern StatValue Experience;
extern StatValue MonName;
extern StatValue MonHealth;
extern StatValue MonGold;
extern StatValue MonExp;
extern StatValue MonArmorClass;
extern StatValue MonThac0;
extern StatValue MonDamage;
extern StatValue WeaponDamage;

void UpdateStats();
// Health at nothing or below: the player is dead.
bool IsDead();
// The health line as the Stats frame shows it, maximum first: "Health: 10/7".
QString HealthLine();
void NewGame();
// The File menus' Quit: ends the program at once, every screen closed.
void QuitGame();

// The one saved game, "save.fil" in the current directory. Damaged: the file's contents are
// no saved game. Unreadable: there is something at that name that could not be read as a
// file (why says what). A failed save says why too. A save never destroys a file it could not
// load: it keeps that file beside the new one, and says where in keptAs.
enum class LoadResult { Loaded, NoSavedGame, Damaged, Unreadable };
LoadResult LoadGame(savefile::FileProblem *why = nullptr);
bool SaveGame(savefile::FileProblem *why = nullptr, QString *keptAs = nullptr);
// The caller's words for a load or save that did not happen; the unreadable save, the failed
// save and a session with no folder to save in are followed by why.
extern const char *const NoSavedGameMessage;
extern const char *const DamagedSaveMessage;
extern const char *const UnreadableSaveMessage;
extern const char *const SaveFailedMessage;
extern const char *const CannotSaveMessage;
extern const char *const KeptUnreadMessage;

// A value of a monster's stat block: Int(Rnd * range) + lowest, or lowest alone when the
// range is 0.
struct Dice {
    int range;
    int lowest;
};
// A text as the translation tools list it: the English text and where it stands.
struct TranslatorsText {
    const char *source;
    const char *comment;
};
struct MonsterStats {
    const char *name;
    Dice health;
    Dice gold;
    int experience;
    int armorClass;
    int thac0;
    int damage;
    // The name alone, as the one killed and as the killer (screens/monstername.h).
    TranslatorsText translated[3];
};
// Every monster of the game, as the table in monsters.cpp lists them.
extern const std::span<const MonsterStats> Bestiary;

// Fills the current-monster record with the bestiary's monster of that name: how a place
// meets a monster added to the game. A name the bestiary lacks ends the program.
void SetMonster(std::string_view name);
// The game's own setters: each fills the current-monster record with its monster.
void SetOrc();
void SetTroll();
void SetZombie();
void SetGiantToad();
void SetLich();
void SetRedDragon();
void SetMadDwarf();
void SetBat();
void SetSkeleton();
void SetGoblin();
void MarkBossKilled();

} // namespace ThisPublic
