// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every visit opens with the Town selected; Go shows the chosen place and unloads the chooser.
#include "screens/where.h"

#include "runtime/forms.h"
#include "screens/crypt.h"
#include "screens/mountain.h"
#include "screens/swamp.h"
#include "screens/town.h"

using runtime::Form;

//: The travel chooser's title: the Town, the Swamp, the Crypt or the Mountain. At most as wide as
//: the English: the title bar holds no more (171 px of DejaVu Sans Bold 11 pt).
Where::Where() : Screen("Where", tr("Where shall you go?"), 2610, 1215)
{
    //: The places' group name, read by a screen reader: the same question as the title.
    QWidget *places = optionGroup(tr("Where shall you go?"));
    TownOption = option("TownOption", tr("Town"), {120, 120, 1215, 255}, places);
    SwampOption = option("SwampOption", tr("Swamp"), {120, 360, 1215, 255}, places);
    CryptOption = option("CryptOption", tr("Crypt"), {120, 600, 1215, 255}, places);
    MountainOption = option("MountainOption", tr("Mountain"), {120, 840, 1215, 255}, places);
    //: A button: go to the place chosen.
    GoButton = button("GoButton", tr("&Go"), {1560, 120, 975, 375});
    setDefaultButton(GoButton);
    setTabOrder({TownOption, SwampOption, CryptOption, MountainOption, GoButton});

    onClick(GoButton, [this] { GoButton_Click(); });
}

void Where::Form_Load()
{
    TownOption->setChecked(true);
}

void Where::GoButton_Click()
{
    if (TownOption->isChecked())
        Form<Town>().Show();
    else if (CryptOption->isChecked())
        Form<Crypt>().Show();
    else if (MountainOption->isChecked())
        Form<Mountain>().Show();
    else if (SwampOption->isChecked())
        Form<Swamp>().Show();
    else
        return; // nothing chosen: the chooser stays
    Form<Where>().Unload();
}
