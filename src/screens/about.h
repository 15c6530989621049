// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The credits, shown over the title screen until Ok.
#pragma once

#include "runtime/screen.h"

class About : public runtime::Screen
{
    Q_DECLARE_TR_FUNCTIONS(About)

public:
    About();

    runtime::CaptionLabel *Label6;
    runtime::CaptionLabel *Label1;
    runtime::CaptionLabel *Label2;
    runtime::CaptionLabel *Label3;
    runtime::CaptionLabel *Label4;
    runtime::CaptionLabel *Label5;
    QPushButton *OkButton;

    void OkButton_Click();
};
