// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Each round (state/combat.h): the player attacks or runs, then the monster answers. A kill
// or an escape closes the screen; a death hands over to the game-over screen.
#include "screens/combatform.h"

#include "runtime/announce.h"
#include "runtime/forms.h"
#include "runtime/messagebox.h"
#include "screens/death.h"
#include "screens/monstername.h"
#include "state/combat.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using runtime::Form;

//: The title of the fight screen: the title bar holds about 20 letters (192 px of DejaVu Sans Bold 11 pt).
CombatForm::CombatForm() : StatsScreen("CombatForm", tr("Encounter"), 4155, 1830, 0, 0)
{
    MonLabel = label("MonLabel", "", {1680, 120, 45, 195});
    MonLabel->setSizing(runtime::CaptionLabel::Sizing::AutoSize);
    //: A button: attack the monster this round. Its neighbour is "&Run".
    //: Room: 57 px of the screens' narrow 8-point type, about 13 characters.
    AttackButton = button("AttackButton", tr("&Attack"), {1920, 720, 855, 255});
    //: A button: try to run away from the fight. Its neighbour is "&Attack".
    //: Room: 41 px of the screens' narrow 8-point type, about 9 characters.
    RunButton = button("RunButton", tr("&Run"), {2880, 720, 615, 255});
    Happenings = frame("Happenings", "", {0, 1200, 4095, 615});
    CharHit = label("CharHit", "", {120, 240, 1935, 255}, Happenings);
    MonHit = label("MonHit", "", {2160, 240, 1815, 255}, Happenings);
    setDefaultButton(AttackButton);
    setCancelButton(RunButton);
    setTabOrder({AttackButton, RunButton});

    onClick(AttackButton, [this] { AttackButton_Click(); });
    onClick(RunButton, [this] { RunButton_Click(); });
}

void CombatForm::Form_Load()
{
    CharHit->setCaption("");
    MonHit->setCaption("");
    showStats();
    //: The monster's name follows. "Creatrue" is a misspelling the English game keeps; do not copy it.
    MonText = tr("Creatrue: %1").arg(monsterName(MonName, MonsterNamed::Alone));
    MonLabel->setCaption(MonText.toText());
}

QString CombatForm::statsReport() const
{
    //: Said aloud before the player's values: %1 is the monster's name, as after "Creatrue: ".
    //: "Creatrue" is a misspelling the English game keeps; do not copy it.
    return tr("Creatrue: %1.").arg(monsterName(MonName, MonsterNamed::Alone)) + QLatin1Char(' ') + playersValues();
}

// The monster's line is read with the screen when it has three words or more ("Creatrue: Giant
// Toad"); a shorter one ("Creatrue: Lich") is said here, so that each name is heard once.
QString CombatForm::arrivalReport() const
{
    const bool readWithTheScreen = MonLabel->text().split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3;
    return readWithTheScreen ? playersValues() : statsReport();
}

// The player's own values, apart from the monster's name, so as not to be heard as its own.
QString CombatForm::playersValues()
{
    using namespace ThisPublic;
    //: Said aloud after the monster's name: %1 is the player's level, %2 the health now, %3 the most
    //: health there can be, %4 the gold.
    return tr("You: level %1, health %2 of %3, gold %4.")
        .arg(Level.toText(), Health.toText(), MaxHealth.toText(), Gold.toText());
}

// What a kill brought, heard over the place the fight was in: the Stats frame there shows it.
void CombatForm::sayTheRewards()
{
    //: Said aloud after a kill: %1 is the gold the monster had, %2 its experience, %3 the gold now.
    runtime::announceOnArrival(
        tr("+%1 gold, +%2 experience. Gold: %3.").arg(MonGold.toText(), MonExp.toText(), Gold.toText()));
}

void CombatForm::AttackButton_Click()
{
    const combat::Swing swing = combat::Attack();
    CharRoll = swing.hit ? swing.damage : swing.roll;
    if (!swing.hit) {
        //: The player's attack this round did not hit the monster.
        //: Room: 129 px of the screens' narrow 8-point type, about 29 characters.
        PlayersResult = tr("You miss.");
        CharHit->setCaption(PlayersResult);
        MonAttack();
        sayTheRound();
        return;
    }
    if (swing.killed) {
        //: %1 is the monster as the one killed, with its article ("the Orc").
        runtime::MsgBox(tr("You have killed the %1.").arg(monsterName(MonName, MonsterNamed::Killed)));
        Form<CombatForm>().Unload();
        MarkBossKilled();
        sayTheRewards();
        return;
    }
    //: The player's attack this round hit the monster.
    //: Room: 129 px of the screens' narrow 8-point type, about 29 characters.
    PlayersResult = tr("You hit.");
    CharHit->setCaption(PlayersResult);
    MonAttack();
    sayTheRound();
}

void CombatForm::RunButton_Click()
{
    const combat::Flight flight = combat::Run();
    RunRoll = flight.roll;
    if (flight.escaped) {
        //: The player got away from the fight.
        runtime::MsgBox(tr("You have escaped."));
        Form<CombatForm>().Unload();
        return;
    }
    //: The player tried to run away this round and could not.
    //: Room: 129 px of the screens' narrow 8-point type, about 29 characters.
    PlayersResult = tr("You fail to run.");
    CharHit->setCaption(PlayersResult);
    MonAttack();
    sayTheRound();
}

// A round that goes on, for a screen reader: both results and the health left, said as the
// stats key says it (the label's "10/7" would be heard as "ten of seven"). A death has its own
// message box and closes this screen; by the time the round returns, Restore may have brought
// back health, so a closed screen says nothing.
void CombatForm::sayTheRound()
{
    //: A round of a fight, said aloud: %1 is the player's result ("You miss."), %2 the monster's
    //: ("You are hit."), %3 the health now, %4 the most health there can be.
    if (!IsDead() && !isUnloaded())
        runtime::announce(
            tr("%1 %2 Health: %3 of %4.").arg(PlayersResult, MonstersResult, Health.toText(), MaxHealth.toText()));
}

void CombatForm::MonAttack()
{
    const combat::MonsterSwing swing = combat::MonsterAttacks();
    MonRoll = swing.roll;
    if (!swing.hit) {
        //: The monster's attack this round did not hit the player.
        //: Room: 121 px of the screens' narrow 8-point type, about 27 characters.
        MonstersResult = tr("You are missed.");
        MonHit->setCaption(MonstersResult);
        return;
    }
    MonDamageDone = swing.damage;
    HealthLabel->setCaption(HealthLine(), spokenHealthLine());
    if (IsDead()) {
        //: %1 is the monster as the killer, with its article ("the Orc").
        runtime::MsgBox(tr("You have been killed by the %1.").arg(monsterName(MonName, MonsterNamed::Killer)));
        PlayerDied(); // may unload this screen: nothing of it is touched afterwards
        return;
    }
    //: The monster's attack this round hit the player.
    //: Room: 121 px of the screens' narrow 8-point type, about 27 characters.
    MonstersResult = tr("You are hit.");
    MonHit->setCaption(MonstersResult);
}
