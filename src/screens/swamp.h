// The Swamp: searches, the strange pool and the Giant Toad.
#pragma once

#include "screens/statsframe.h"
#include "state/statvalue.h"

class Swamp : public StatsScreen
{
public:
    Swamp();

    QPushButton *ToadButton;
    QPushButton *LeaveButton;
    QPushButton *Search;
    QPushButton *DrinkButton;
    QGroupBox *PoolFrame;
    runtime::CaptionLabel *DescPool;

    void RefreshForm();

    void Form_Activate() override { RefreshForm(); }
    void DrinkButton_Click();
    void Search_Click();
    void ToadButton_Click();
    void LeaveButton_Click();
    void LevelLabel_Click();

private:
    StatValue DrinkRoll;
    StatValue SearchRoll;
};
