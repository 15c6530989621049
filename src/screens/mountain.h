// The Mountain: searches, the mine and the Red Dragon.
#pragma once

#include "screens/statsframe.h"
#include "state/statvalue.h"

class Mountain : public StatsScreen
{
public:
    Mountain();

    QPushButton *MineButton;
    QPushButton *DragonButton;
    QPushButton *LeaveButton;
    QPushButton *SearchButton;

    void RefreshForm();

    void Form_Activate() override { RefreshForm(); }
    void SearchButton_Click();
    void MineButton_Click();
    void DragonButton_Click();
    void LeaveButton_Click();

private:
    StatValue MineRoll;
    StatValue SearchRoll;
};
