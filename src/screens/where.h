// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The travel chooser between the Town and the three wild places.
#pragma once

#include "runtime/screen.h"

class Where : public runtime::Screen
{
    Q_DECLARE_TR_FUNCTIONS(Where)

public:
    Where();

    QRadioButton *TownOption;
    QRadioButton *SwampOption;
    QRadioButton *CryptOption;
    QRadioButton *MountainOption;
    QPushButton *GoButton;

    void Form_Load() override;
    void GoButton_Click();
};
