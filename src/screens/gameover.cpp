// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Restart and Restore close the fight if one is still on screen and go on in the Town;
// the death routine that showed this screen then closes the wild place.
#include "screens/gameover.h"

#include "runtime/forms.h"
#include "runtime/program.h"
#include "screens/combatform.h"
#include "screens/death.h"
#include "screens/savedgame.h"
#include "screens/town.h"
#include "state/thispublic.h"

using runtime::Form;
using runtime::moveTo;

//: The window's title: the title bar holds about 13 letters (127 px of DejaVu Sans Bold 11 pt).
GameOver::GameOver() : Screen("GameOver", tr("Game Over"), 3180, 990)
{
    Label1 = label("Label1", tr("You have died and your quest is a failure."), {120, 120, 3015, 255});
    //: A button: go on from the saved game.
    Restore = button("Restore", tr("Re&store"), {120, 480, 975, 375});
    //: A button: start a new game.
    RestartButton = button("RestartButton", tr("&Restart"), {1200, 480, 975, 375});
    //: A button: end the program.
    Quit = button("Quit", tr("&Quit"), {2280, 480, 855, 375});
    setDefaultButton(Restore);
    setCancelButton(Quit);
    setTabOrder({Restore, RestartButton, Quit});

    onClick(Quit, [this] { Quit_Click(); });
    onClick(RestartButton, [this] { RestartButton_Click(); });
    onClick(Restore, [this] { Restore_Click(); });
}

void GameOver::Quit_Click()
{
    runtime::End();
}

void GameOver::RestartButton_Click()
{
    ThisPublic::NewGame();
    backToTown();
}

void GameOver::Restore_Click()
{
    // With no saved game, or a damaged one, the player stays here with Restart and Quit.
    if (!LoadOrExplain())
        return;
    backToTown();
}

// The screen unloads itself up to twice; the second and third unloads find it unloaded
// already and do nothing.
void GameOver::backToTown()
{
    FollowTheNewGame(*this);
    if (Form<CombatForm>().Visible()) {
        Form<GameOver>().Unload();
        Form<CombatForm>().Unload();
    } else {
        Form<GameOver>().Unload();
    }
    moveTo<Town>(*this);
}
