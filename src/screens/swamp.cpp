// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The pool and the search are places::DrinkFromThePool and places::SearchTheSwamp. The
// level line is a way out, like Leave.
#include "screens/swamp.h"

#include "runtime/announce.h"
#include "runtime/messagebox.h"
#include "screens/death.h"
#include "state/places.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using places::PoolWater;
using runtime::Form;

namespace {

QString poolDescription()
{
    return Swamp::tr("Inside the swamp you see a strange pool of water.");
}

QString whatTheWaterDid(PoolWater water)
{
    switch (water) {
    case PoolWater::Sickening:
        return Swamp::tr("The water made you feel sick.");
    case PoolWater::Fine:
        return Swamp::tr("The water tasted fine.");
    case PoolWater::Healing:
        break;
    }
    return Swamp::tr("The water made you feel better.");
}

} // namespace

//: The window's title: the title bar holds about 24 letters (227 px of DejaVu Sans Bold 11 pt).
Swamp::Swamp() : WildPlace("Swamp", tr("Swamp"), 4680, 1710, 0, 0)
{
    //: A button: fight the Giant Toad, the Swamp's boss.
    //: Room: 81 px of the screens' narrow 8-point type, about 18 characters.
    ToadButton = button("ToadButton", tr("Fight &Toad"), {1680, 1200, 1215, 375});
    //: A button: leave the Swamp for the travel chooser.
    LeaveButton = button("LeaveButton", tr("&Leave"), {120, 1200, 1095, 375});
    //: A button: search the Swamp for whatever is there.
    Search = button("Search", tr("&Search"), {3360, 600, 975, 375});
    //: A button: drink from the strange pool.
    DrinkButton = button("DrinkButton", tr("&Drink"), {3360, 120, 975, 375});
    //: The frame around the pool's description and its Drink button.
    PoolFrame = frame("PoolFrame", tr("Pool"), {1560, 0, 1575, 1095});
    DescPool = label("DescPool", poolDescription(), {120, 240, 1305, 585}, PoolFrame);
    DescPool->setSizing(runtime::CaptionLabel::Sizing::AutoHeight);
    setDefaultButton(Search);
    setCancelButton(LeaveButton);
    setTabOrder({DrinkButton, Search, LeaveButton, ToadButton});

    onClick(DrinkButton, [this] { DrinkButton_Click(); });
    onClick(Search, [this] { Search_Click(); });
    onClick(ToadButton, [this] { ToadButton_Click(); });
    onClick(LeaveButton, [this] { LeaveButton_Click(); });
    onClick(LevelLabel, [this] { LevelLabel_Click(); });
}

// A screen reader reads no label inside a frame when a screen opens: the pool is said here.
QString Swamp::arrivalReport() const
{
    return poolDescription() + QLatin1Char(' ') + statsReport();
}

void Swamp::DrinkButton_Click()
{
    const places::Drink drink = places::DrinkFromThePool();
    const PoolWater water = drink.water;
    DrinkRoll = drink.roll;
    runtime::MsgBox(whatTheWaterDid(water));
    const bool changed = places::FeelTheWater(water);
    if (water == PoolWater::Sickening)
        CheckDeath();
    if (water == PoolWater::Healing && !changed)
        return; // at full health: no refresh
    // A death has unloaded this screen: the refresh loads a fresh, hidden Swamp.
    Form<Swamp>()->RefreshForm();
    if (changed && !IsDead())
        runtime::announceOnArrival(spokenHealthLine()); // after the Swamp is back from the box
}

void Swamp::Search_Click()
{
    const places::Find find = places::SearchTheSwamp();
    SearchRoll = find.roll;
    if (find.kind == places::Find::Kind::Monster)
        fight(find.monster);
    else
        runtime::MsgBox(tr("You found nothing of interest.")); // 5, 11 and 12
}

void Swamp::ToadButton_Click()
{
    //: "allready" is a misspelling the English game keeps; do not copy it.
    fightBoss(places::ToadLives(), SetGiantToad, tr("The Giant Toad is allready dead."));
}

void Swamp::LevelLabel_Click()
{
    LeaveButton_Click();
}
