// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Mountain: searches, the mine and the Red Dragon.
#pragma once

#include "screens/wildplace.h"
#include "state/statvalue.h"

class Mountain : public WildPlace
{
    Q_DECLARE_TR_FUNCTIONS(Mountain)

public:
    Mountain();

    QPushButton *MineButton;
    QPushButton *DragonButton;
    QPushButton *SearchButton;

    void SearchButton_Click();
    void MineButton_Click();
    void DragonButton_Click();

private:
    StatValue MineRoll;
    StatValue SearchRoll;
};
