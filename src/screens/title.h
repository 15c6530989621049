// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The title screen: new game, load game, the story, the credits and Quit.
#pragma once

#include "runtime/screen.h"

// Named TitleScreen because its own big label is called Title.
class TitleScreen : public runtime::Screen
{
    Q_DECLARE_TR_FUNCTIONS(TitleScreen)

public:
    TitleScreen();

    runtime::CaptionLabel *Title;
    QPushButton *NewButton;
    QPushButton *LoadButton;
    QPushButton *StoryButton;
    QMenu *mnuFile;
    QAction *mnuFileQuit;
    QMenu *mnuHelp;
    QAction *mnuHelpAbout;

    void NewButton_Click();
    void LoadButton_Click();
    void StoryButton_Click();
    void mnuFileQuit_Click();
    void mnuHelpAbout_Click();

protected:
    void closeRequested() override { mnuFileQuit_Click(); }
};
