// The Crypt: searches, coffins and the Lich.
#pragma once

#include "screens/statsframe.h"
#include "state/statvalue.h"

class Crypt : public StatsScreen
{
public:
    Crypt();

    QPushButton *LichButton;
    QPushButton *OpenButton;
    QPushButton *SearchButton;
    QPushButton *LeaveButton;

    void RefreshForm();

    void Form_Activate() override { RefreshForm(); }
    void SearchButton_Click();
    void OpenButton_Click();
    void LichButton_Click();
    void LeaveButton_Click();

private:
    StatValue CoffinRoll;
    StatValue TrapLoss;
    StatValue SearchRoll;
    StatValue FoundAmount;
};
