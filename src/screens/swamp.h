// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Swamp: searches, the strange pool and the Giant Toad.
#pragma once

#include "screens/wildplace.h"
#include "state/statvalue.h"

class Swamp : public WildPlace
{
    Q_DECLARE_TR_FUNCTIONS(Swamp)

public:
    Swamp();

    QPushButton *ToadButton;
    QPushButton *Search;
    QPushButton *DrinkButton;
    QGroupBox *PoolFrame;
    runtime::CaptionLabel *DescPool;

    QString arrivalReport() const override;
    void DrinkButton_Click();
    void Search_Click();
    void ToadButton_Click();
    void LevelLabel_Click();

private:
    StatValue DrinkRoll;
    StatValue SearchRoll;
};
