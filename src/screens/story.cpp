// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The story text keeps its double spaces, the one in "which is  being" too.
#include "screens/story.h"

#include "runtime/forms.h"

using runtime::Form;

//: The window's title: the title bar holds about 24 letters (229 px of DejaVu Sans Bold 11 pt).
StoryScreen::StoryScreen() : Screen("Story", tr("Story"), 4710, 1860)
{
    Story = label("Story",
                  tr("You are a knight from a far off land.  You are currently traveling back to your kingdom after "
                     "a long war.  But on your way home you have run across a town which is  being terrorized by a "
                     "Dragon in the mountains, a Lich in the crypts and a Giant Toad in the swamp.  The people refuse "
                     "to open the gates to let you go home unless you defeat the creatures for them."),
                  {0, 0, 4695, 1335});
    Story->setBorder(true);
    OkButton = button("OkButton", tr("&Ok"), {1680, 1440, 1335, 375});
    setDefaultButton(OkButton);
    setCancelButton(OkButton);
    setTabOrder({OkButton});

    onClick(OkButton, [this] { OkButton_Click(); });
}

void StoryScreen::OkButton_Click()
{
    Form<StoryScreen>().Unload();
}
