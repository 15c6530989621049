// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The story, shown over the title screen until Ok.
#pragma once

#include "runtime/screen.h"

// Named StoryScreen because its own label is called Story.
class StoryScreen : public runtime::Screen
{
    Q_DECLARE_TR_FUNCTIONS(StoryScreen)

public:
    StoryScreen();

    runtime::CaptionLabel *Story;
    QPushButton *OkButton;

    void OkButton_Click();
};
