// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The ending, shown from the Inn once the three creatures are dead.
#pragma once

#include "runtime/screen.h"

class EndForm : public runtime::Screen
{
    Q_DECLARE_TR_FUNCTIONS(EndForm)

public:
    EndForm();

    runtime::CaptionLabel *TextLabel;
    QPushButton *OkButton;

    void OkButton_Click();
};
