// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Town: the hub of play, with the Stats frame and the ways to the Store, Temple, Inn and out.
#pragma once

#include "screens/statsframe.h"

class Town : public StatsScreen
{
    Q_DECLARE_TR_FUNCTIONS(Town)

public:
    Town();

    QPushButton *StoreButton;
    QPushButton *LeaveButton;
    QPushButton *TempleButton;
    QPushButton *InnButton;
    QMenu *mnuFile;
    QAction *mnuFileQuit;

    // "RefreshFrom", not "RefreshForm": the Town's own name for the Stats refresh.
    void RefreshFrom();

    // The first show refreshes three times (initialize, load, activate); each is harmless.
    void Form_Initialize() override { RefreshFrom(); }
    void Form_Load() override { RefreshFrom(); }
    void Form_Activate() override { RefreshFrom(); }
    void StoreButton_Click();
    void TempleButton_Click();
    void InnButton_Click();
    void LeaveButton_Click();
    void mnuFileQuit_Click();

protected:
    void closeRequested() override { mnuFileQuit_Click(); }
};
