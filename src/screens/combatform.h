// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The encounter screen: one monster, fought round by round.
#pragma once

#include "screens/statsframe.h"
#include "state/statvalue.h"

class CombatForm : public StatsScreen
{
    Q_DECLARE_TR_FUNCTIONS(CombatForm)

public:
    CombatForm();

    runtime::CaptionLabel *MonLabel;
    QPushButton *AttackButton;
    QPushButton *RunButton;
    QGroupBox *Happenings;
    runtime::CaptionLabel *CharHit;
    runtime::CaptionLabel *MonHit;

    void Form_Load() override;
    QString statsReport() const override;
    QString arrivalReport() const override;
    void AttackButton_Click();
    void RunButton_Click();
    void MonAttack();

private:
    void sayTheRound();
    static void sayTheRewards();
    static QString playersValues();

    StatValue CharRoll;
    StatValue MonText;
    StatValue RunRoll;
    StatValue MonRoll;
    StatValue MonDamageDone;
    QString PlayersResult; // this round's, as the screen shows it
    QString MonstersResult;
};
