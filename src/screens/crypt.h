// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Crypt: searches, coffins and the Lich.
#pragma once

#include "screens/wildplace.h"
#include "state/statvalue.h"

class Crypt : public WildPlace
{
    Q_DECLARE_TR_FUNCTIONS(Crypt)

public:
    Crypt();

    QPushButton *LichButton;
    QPushButton *OpenButton;
    QPushButton *SearchButton;

    void SearchButton_Click();
    void OpenButton_Click();
    void LichButton_Click();

private:
    StatValue CoffinRoll;
    StatValue TrapLoss;
    StatValue SearchRoll;
    StatValue FoundAmount;
};
