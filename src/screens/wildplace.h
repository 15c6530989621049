// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the Crypt, the Mountain and the Swamp share: the Stats frame refreshed whenever the
// place becomes active, Leave back to the travel chooser, and the fights they start.
#pragma once

#include "runtime/forms.h"
#include "runtime/messagebox.h"
#include "screens/combatform.h"
#include "screens/statsframe.h"
#include "screens/where.h"
#include "state/statvalue.h"

class WildPlace : public StatsScreen
{
public:
    using StatsScreen::StatsScreen;

    QPushButton *LeaveButton = nullptr;

    void RefreshForm() { showStats(); }

    void Form_Activate() override { RefreshForm(); }
    void LeaveButton_Click() { runtime::moveTo<Where>(*this); }

protected:
    // Fills the current-monster record and fights it on the encounter screen.
    static void fight(void (*setMonster)())
    {
        setMonster();
        runtime::Form<CombatForm>().ShowModal();
    }

    // A boss is fought only while it lives (places::ToadLives, places::LichLives).
    static void fightBoss(bool bossLives, void (*setBoss)(), const QString &deadMessage)
    {
        if (bossLives)
            fight(setBoss);
        else
            runtime::MsgBox(deadMessage);
    }
};
