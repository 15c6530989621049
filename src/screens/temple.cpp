// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Training measures experience against the threshold of the last refresh, so several
// levels can be trained in one visit (services::Train).
#include "screens/temple.h"

#include "runtime/announce.h"
#include "runtime/forms.h"
#include "runtime/messagebox.h"
#include "screens/death.h"
#include "screens/savedgame.h"
#include "screens/town.h"
#include "state/services.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using runtime::moveTo;

//: The window's title: the title bar holds about 12 letters (114 px of DejaVu Sans Bold 11 pt).
Temple::Temple() : StatsScreen("Temple", tr("Temple"), 2985, 2115, 0, 0)
{
    //: The frame with the experience the player has and the experience the next level needs.
    ExperienceFrame = frame("ExperienceFrame", tr("Experience"), {1560, 0, 1335, 1095});
    ExpLabel = label("ExpLabel", "", {120, 240, 1095, 255}, ExperienceFrame);
    //: Above the experience the next level needs (a number, on the line below).
    //: Room: 73 px of the screens' narrow 8-point type, about 16 characters.
    const QString needed = tr("Exp Needed:");
    //: "Exp Needed:" as a screen reader says it, in words.
    const QString spokenNeeded = tr("Experience needed:");
    Label = label("Label", needed, {120, 480, 1095, 255}, ExperienceFrame);
    Label->setCaption(needed, spokenNeeded);
    NextLabel = label("NextLabel", "", {120, 720, 1095, 255}, ExperienceFrame);
    //: A button: save the game (the one saved game).
    SaveButton = button("SaveButton", tr("&Save"), {240, 1200, 1095, 375});
    //: A button: load the saved game.
    LoadButton = button("LoadButton", tr("&Load"), {1680, 1200, 1095, 375});
    //: A button: leave the Temple for the Town.
    LeaveButton = button("LeaveButton", tr("&Leave"), {240, 1680, 1095, 375});
    //: A button: the player trains for the next level.
    TrainButton = button("TrainButton", tr("&Train"), {1680, 1680, 1095, 375});
    setCancelButton(LeaveButton);
    setTabOrder({SaveButton, LoadButton, TrainButton, LeaveButton});

    onClick(LeaveButton, [this] { LeaveButton_Click(); });
    onClick(LoadButton, [this] { LoadButton_Click(); });
    onClick(SaveButton, [this] { SaveButton_Click(); });
    onClick(TrainButton, [this] { TrainButton_Click(); });
}

void Temple::RefreshForm()
{
    showStats();
    ExpLabel->setCaption(Experience.toText());
    ExpNeeded = services::ExperienceNeeded();
    NextLabel->setCaption(ExpNeeded.toText());
}

QString Temple::statsReport() const
{
    //: Said aloud: %1 is the experience the player has, %2 the experience the next level needs.
    return StatsScreen::statsReport() + QLatin1Char(' ')
        + tr("Experience: %1. Experience needed: %2.").arg(Experience.toText(), ExpNeeded.toText());
}

void Temple::TrainButton_Click()
{
    if (!services::Train(ExpNeeded)) {
        runtime::MsgBox(tr("You need more experience!"));
        return;
    }
    //: Said aloud after training: %1 is the new level.
    runtime::announce(tr("You are now level %1.").arg(Level.toText()));
}

void Temple::LoadButton_Click()
{
    if (!LoadOrExplain())
        return;
    FollowTheNewGame(*this);
    RefreshForm();
    //: Said aloud after the saved game was loaded; the loaded values follow.
    runtime::announce(tr("Game loaded.") + QLatin1Char(' ') + statsReport());
}

void Temple::SaveButton_Click()
{
    if (SaveOrExplain())
        runtime::announce(tr("The game was saved."));
}

void Temple::LeaveButton_Click()
{
    moveTo<Town>(*this);
}
