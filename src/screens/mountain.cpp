// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A cave-in in the mine (places::DigInTheMine) opens the game-over screen beside the
// Mountain, which stays open and keeps working.
#include "screens/mountain.h"

#include "runtime/messagebox.h"
#include "screens/gameover.h"
#include "state/places.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using places::Dig;
using places::Find;
using runtime::Form;

//: The window's title: the title bar holds about 20 letters (193 px of DejaVu Sans Bold 11 pt).
Mountain::Mountain() : WildPlace("Mountain", tr("Mountain"), 4170, 1185, 0, 0)
{
    //: A button: dig in the Mountain's mine (a cave) for gold, at the risk of a cave-in.
    //: Room: 81 px of the screens' narrow 8-point type, about 18 characters.
    MineButton = button("MineButton", tr("&Mine Cave"), {2880, 600, 1215, 375});
    //: A button: fight the Red Dragon, the Mountain's boss.
    //: Room: 81 px of the screens' narrow 8-point type, about 18 characters.
    DragonButton = button("DragonButton", tr("Fight &Dragon"), {2880, 120, 1215, 375});
    //: A button: leave the Mountain for the travel chooser.
    LeaveButton = button("LeaveButton", tr("&Leave"), {1560, 600, 1095, 375});
    //: A button: search the Mountain for whatever is there.
    SearchButton = button("SearchButton", tr("&Search"), {1560, 120, 1095, 375});
    setDefaultButton(SearchButton);
    setCancelButton(LeaveButton);
    setTabOrder({SearchButton, LeaveButton, DragonButton, MineButton});

    onClick(SearchButton, [this] { SearchButton_Click(); });
    onClick(MineButton, [this] { MineButton_Click(); });
    onClick(DragonButton, [this] { DragonButton_Click(); });
    onClick(LeaveButton, [this] { LeaveButton_Click(); });
}

void Mountain::SearchButton_Click()
{
    const Find find = places::SearchTheMountain();
    SearchRoll = find.roll;
    if (find.kind == Find::Kind::Monster)
        fight(find.monster);
    else
        runtime::MsgBox(tr("You find nothing of interest."));
}

void Mountain::MineButton_Click()
{
    const Dig dig = places::DigInTheMine();
    MineRoll = dig.roll;
    if (dig.kind == Dig::Kind::Gold) {
        runtime::MsgBox(tr("You found 1,000 Gold!"));
        places::PickUpTheMineGold(); // the Gold line catches up at the next refresh
    } else if (dig.kind == Dig::Kind::CaveIn) {
        // The game's own spelling. The game-over screen opens modeless, beside the Mountain,
        // which stays open.
        //: "cavein" is how the English game spells a cave-in; do not copy it.
        runtime::MsgBox(tr("You die in a cavein."));
        Form<GameOver>().Show();
    } else {
        //: After the "&Mine Cave" button: the mine held nothing this time.
        runtime::MsgBox(tr("You find nothing in the mines."));
    }
}

void Mountain::DragonButton_Click()
{
    fight(SetRedDragon); // unlike the Lich and the Toad, the Dragon can be fought again once dead
}
