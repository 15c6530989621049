// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game-over screen: restore the saved game, restart, or quit.
#pragma once

#include "runtime/screen.h"

class GameOver : public runtime::Screen
{
    Q_DECLARE_TR_FUNCTIONS(GameOver)

public:
    GameOver();

    runtime::CaptionLabel *Label1;
    QPushButton *Restore;
    QPushButton *RestartButton;
    QPushButton *Quit;

    void Quit_Click();
    void RestartButton_Click();
    void Restore_Click();

private:
    void backToTown();
};
