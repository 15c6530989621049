// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The coins a search finds are looked at, not picked up (places::SearchTheCrypt).
#include "screens/crypt.h"

#include "runtime/announce.h"
#include "runtime/messagebox.h"
#include "screens/death.h"
#include "state/places.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using places::Coffin;
using places::Find;
using runtime::Form;

//: The window's title: the title bar holds about 19 letters (186 px of DejaVu Sans Bold 11 pt).
Crypt::Crypt() : WildPlace("Crypt", tr("Crypt"), 4065, 1215, 0, 0)
{
    //: A button: fight the Lich, the Crypt's boss.
    //: Room: 81 px of the screens' narrow 8-point type, about 18 characters.
    LichButton = button("LichButton", tr("Fight &Lich"), {2760, 720, 1215, 375});
    //: A button: open one of the Crypt's coffins.
    //: Room: 81 px of the screens' narrow 8-point type, about 18 characters.
    OpenButton = button("OpenButton", tr("&Open Coffin"), {2760, 120, 1215, 375});
    //: A button: search the Crypt for whatever is there.
    SearchButton = button("SearchButton", tr("&Search"), {1560, 120, 1095, 375});
    //: A button: leave the Crypt for the travel chooser.
    LeaveButton = button("LeaveButton", tr("&Leave"), {1560, 720, 1095, 375});
    setDefaultButton(SearchButton);
    setCancelButton(LeaveButton);
    setTabOrder({LeaveButton, SearchButton, OpenButton, LichButton});

    onClick(SearchButton, [this] { SearchButton_Click(); });
    onClick(OpenButton, [this] { OpenButton_Click(); });
    onClick(LichButton, [this] { LichButton_Click(); });
    onClick(LeaveButton, [this] { LeaveButton_Click(); });
}

void Crypt::SearchButton_Click()
{
    const Find find = places::SearchTheCrypt();
    SearchRoll = find.roll;
    if (find.kind == Find::Kind::Gold) {
        FoundAmount = find.gold;
        //: %n gold coins the player finds and looks at (they are not picked up, and the Gold line stays the
        //: same). Say the number and no more, as the English does: naming the coins reads as a gain.
        runtime::MsgBox(tr("You found %n.", nullptr, int(FoundAmount.number())));
    } else if (find.kind == Find::Kind::Monster) {
        fight(find.monster);
    } else {
        runtime::MsgBox(tr("You found nothing of interest."));
    }
}

void Crypt::OpenButton_Click()
{
    const Coffin coffin = places::OpenTheCoffin();
    CoffinRoll = coffin.roll;
    if (coffin.kind == Coffin::Kind::Trapped) {
        TrapLoss = coffin.loss;
        //: %n is the health (hit points) lost, 1 to 3.
        runtime::MsgBox(tr("The coffin was trapped and you lost %n health.", nullptr, int(TrapLoss.number())));
        places::SpringTheTrap(coffin);
        CheckDeath();
        // A death has unloaded this screen: the refresh loads a fresh, hidden Crypt.
        Form<Crypt>()->RefreshForm();
        if (!IsDead())
            runtime::announceOnArrival(spokenHealthLine()); // after the Crypt is back from the box
    } else if (coffin.kind == Coffin::Kind::Skeleton) {
        //: The box shows two lines, broken at \r.
        runtime::MsgBox(tr("Inside the coffin was a skeleton\rwho rises and attacks you."));
        fight(SetSkeleton);
    } else {
        runtime::MsgBox(tr("The coffin was empty."));
    }
}

void Crypt::LichButton_Click()
{
    //: "allready" is a misspelling the English game keeps; do not copy it.
    fightBoss(places::LichLives(), SetLich, tr("The Lich is allready dead."));
}
