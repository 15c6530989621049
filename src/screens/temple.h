// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Temple: training for levels, and saving or loading the game.
#pragma once

#include "screens/statsframe.h"
#include "state/statvalue.h"

class Temple : public StatsScreen
{
    Q_DECLARE_TR_FUNCTIONS(Temple)

public:
    Temple();

    QGroupBox *ExperienceFrame;
    runtime::CaptionLabel *ExpLabel;
    runtime::CaptionLabel *Label;
    runtime::CaptionLabel *NextLabel;
    QPushButton *SaveButton;
    QPushButton *LoadButton;
    QPushButton *LeaveButton;
    QPushButton *TrainButton;

    void RefreshForm();
    QString statsReport() const override;

    void Form_Activate() override { RefreshForm(); }
    void LeaveButton_Click();
    void LoadButton_Click();
    void SaveButton_Click();
    void TrainButton_Click();

private:
    StatValue ExpNeeded;
};
