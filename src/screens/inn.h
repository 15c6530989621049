// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Inn: a night's rest, the quest status and, at the end, the way home.
#pragma once

#include "screens/statsframe.h"

class Inn : public StatsScreen
{
    Q_DECLARE_TR_FUNCTIONS(Inn)

public:
    Inn();

    QGroupBox *RestFrame;
    runtime::CaptionLabel *CostLabel;
    QRadioButton *YesOption;
    QRadioButton *NoOption;
    QGroupBox *QuestFrame;
    runtime::CaptionLabel *DragonLabel;
    runtime::CaptionLabel *LichLabel;
    runtime::CaptionLabel *ToadLabel;
    QPushButton *OkButton;
    QPushButton *GoHomeButton;

    void Form_Load() override;
    void Form_Activate() override;
    QString statsReport() const override;
    QString arrivalReport() const override;
    void OkButton_Click();
    void GoHomeButton_Click();
};
