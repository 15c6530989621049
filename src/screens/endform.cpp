// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Ok here ends the program.
#include "screens/endform.h"

#include "runtime/program.h"

//: The window's title: the title bar holds about 9 letters (85 px of DejaVu Sans Bold 11 pt).
EndForm::EndForm() : Screen("EndForm", tr("The End"), 2550, 1605)
{
    TextLabel = label("TextLabel",
                      tr("After defeating the three creatures and returning to the town.  The people finally open the "
                         "gates and let you continue your journey back home."),
                      {0, 0, 2535, 1095});
    TextLabel->setBorder(true);
    OkButton = button("OkButton", tr("&Ok"), {600, 1200, 1215, 375});
    setDefaultButton(OkButton);
    setCancelButton(OkButton);
    setTabOrder({OkButton});

    onClick(OkButton, [this] { OkButton_Click(); });
}

void EndForm::OkButton_Click()
{
    runtime::End();
}
