// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The death test and the death routine: they show the game-over screen and close the wild
// place the player died in.
#include "screens/death.h"

#include "runtime/forms.h"
#include "runtime/messagebox.h"
#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/gameover.h"
#include "screens/mountain.h"
#include "screens/swamp.h"
#include "screens/town.h"
#include "screens/wildplace.h"
#include "state/thispublic.h"

#include <QCoreApplication>

using runtime::Form;

void FollowTheNewGame(const runtime::Screen &asking)
{
    // The encounter screen and the game-over screen are closed by the game-over screen's
    // own steps, and the Town refreshes on every activation.
    for (runtime::Screen *screen : runtime::loadedScreens()) {
        const bool staysOpen = screen == &asking || dynamic_cast<WildPlace *>(screen) != nullptr
            || screen == Form<CombatForm>().loaded() || screen == Form<GameOver>().loaded()
            || screen == Form<Town>().loaded();
        if (!staysOpen)
            runtime::unload(screen);
    }
    for (runtime::Screen *screen : runtime::loadedScreens())
        if (auto *place = dynamic_cast<WildPlace *>(screen); place && runtime::isShown(place))
            place->RefreshForm();
}

void CheckDeath()
{
    if (ThisPublic::IsDead()) {
        runtime::MsgBox(QCoreApplication::translate("Death", "You have died."));
        PlayerDied();
    }
}

void PlayerDied()
{
    // After a cave-in the game-over screen may already be open beside the Mountain:
    // the modal show then turns that same screen modal and waits for it.
    Form<GameOver>().ShowModal();
    // Only the first visible place in this order is closed, even when cave-ins left more open.
    if (Form<Crypt>().Visible())
        Form<Crypt>().Unload();
    else if (Form<Swamp>().Visible())
        Form<Swamp>().Unload();
    else if (Form<Mountain>().Visible())
        Form<Mountain>().Unload();
}
