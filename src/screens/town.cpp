// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Each of the Town's buttons shows its place and unloads the Town.
#include "screens/town.h"

#include "runtime/forms.h"
#include "screens/inn.h"
#include "screens/store.h"
#include "screens/temple.h"
#include "screens/where.h"
#include "state/thispublic.h"

using runtime::moveTo;

//: The window's title: the title bar holds about 20 letters (192 px of DejaVu Sans Bold 11 pt).
Town::Town() : StatsScreen("Town", tr("Town"), 4155, 1350, 120, 120)
{
    letTheWindowManagerClose(); // its close is File > Quit
    //: A button: go to the shop that sells better weapons and armor. Not "Load" (the Temple's).
    StoreButton = button("StoreButton", tr("&Store"), {1680, 240, 1095, 375});
    //: A button: leave the Town for the travel chooser (the Crypt, the Mountain, the Swamp).
    //: Not the File menu's "&Quit", which ends the game.
    LeaveButton = button("LeaveButton", tr("&Leave"), {1680, 720, 1095, 375});
    //: A button: go to the Temple (training, saving and loading).
    TempleButton = button("TempleButton", tr("&Temple"), {2880, 240, 1095, 375});
    //: A button: go to the Inn (a night's rest and the quest status).
    InnButton = button("InnButton", tr("&Inn"), {2880, 720, 1095, 375});
    //: The menu.
    mnuFile = menu("mnuFile", tr("&File"));
    //: The File menu's item: end the program (nothing is saved).
    mnuFileQuit = menuItem(mnuFile, "mnuFileQuit", tr("&Quit"));
    setTabOrder({InnButton, TempleButton, StoreButton, LeaveButton});

    onClick(StoreButton, [this] { StoreButton_Click(); });
    onClick(TempleButton, [this] { TempleButton_Click(); });
    onClick(InnButton, [this] { InnButton_Click(); });
    onClick(LeaveButton, [this] { LeaveButton_Click(); });
    onClick(mnuFileQuit, [this] { mnuFileQuit_Click(); });
}

void Town::RefreshFrom()
{
    showStats();
}

void Town::StoreButton_Click()
{
    moveTo<Store>(*this);
}

void Town::TempleButton_Click()
{
    moveTo<Temple>(*this);
}

void Town::InnButton_Click()
{
    moveTo<Inn>(*this);
}

void Town::LeaveButton_Click()
{
    moveTo<Where>(*this);
}

void Town::mnuFileQuit_Click()
{
    ThisPublic::QuitGame();
}
