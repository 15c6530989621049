// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Store: weapon and armor upgrades for gold.
#pragma once

#include "runtime/screen.h"
#include "state/statvalue.h"

// The Store screen sells better weapons and armor for gold. Activation fills the stat lines and
// gives each check box a spoken name with its price. A tick recomputes CostLabel and announces the
// new cost. Ok charges the number read back from CostLabel, then moves to the Town.
class Store : public runtime::Screen
{
    Q_DECLARE_TR_FUNCTIONS(Store)

public:
    Store();

    QGroupBox *StatsFrame;
    runtime::CaptionLabel *WeaponLabel;
    runtime::CaptionLabel *ArmorLabel;
    runtime::CaptionLabel *GoldLabel;
    QGroupBox *Upgrade;
    QCheckBox *ArmorCheck;
    QCheckBox *WeaponCheck;
    QGroupBox *Cost;
    runtime::CaptionLabel *CostLabel;
    QPushButton *OkButton;

    void Form_Activate() override;
    QString statsReport() const override;
    void ArmorCheck_Click()
    {
        UpdateCost();
        sayTheTick(ArmorCheck);
    }
    void WeaponCheck_Click()
    {
        UpdateCost();
        sayTheTick(WeaponCheck);
    }
    void OkButton_Click();

private:
    void UpdateCost();
    StatValue costOfWhatIsTicked() const;
    void namePriced(QCheckBox *box, const StatValue &price);
    void sayTheTick(QCheckBox *box);
    QString purchaseReport() const;

    // Set on Ok to the price read back from CostLabel, or to a default StatValue when the label
    // holds no number.
    StatValue Price;
};
