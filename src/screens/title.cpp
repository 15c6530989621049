// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The screen the program starts with; it is unloaded for good once play begins.
#include "screens/title.h"

#include "runtime/forms.h"
#include "screens/about.h"
#include "screens/savedgame.h"
#include "screens/story.h"
#include "screens/town.h"
#include "state/thispublic.h"

#include <QFont>

using runtime::Form;
using runtime::moveTo;

TitleScreen::TitleScreen() : Screen("Title", "Morvath", 4035, 1500)
{
    letTheWindowManagerClose(); // its close is File > Quit
    Title = label("Title", "Morvath", {120, 120, 3735, 675});
    Title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Title->setFont(QFont(QStringLiteral("MS Sans Serif"), 18, QFont::Normal));
    //: A button: start a new game.
    //: Room: 73 px of the screens' narrow 8-point type, about 16 characters.
    NewButton = button("NewButton", tr("New Game"), {120, 960, 1095, 375});
    //: A button: load the saved game.
    //: Room: 73 px of the screens' narrow 8-point type, about 16 characters.
    LoadButton = button("LoadButton", tr("Load Game"), {1440, 960, 1095, 375});
    //: A button: read the game's story.
    StoryButton = button("StoryButton", tr("Story"), {2760, 960, 1095, 375});
    //: The menu.
    mnuFile = menu("mnuFile", tr("&File"));
    //: The File menu's item: end the program.
    mnuFileQuit = menuItem(mnuFile, "mnuFileQuit", tr("&Quit"));
    //: The menu.
    mnuHelp = menu("mnuHelp", tr("&Help"));
    //: The Help menu's item: opens the credits.
    mnuHelpAbout = menuItem(mnuHelp, "mnuHelpAbout", tr("&About..."));
    setTabOrder({NewButton, LoadButton, StoryButton});

    onClick(NewButton, [this] { NewButton_Click(); });
    onClick(LoadButton, [this] { LoadButton_Click(); });
    onClick(StoryButton, [this] { StoryButton_Click(); });
    onClick(mnuFileQuit, [this] { mnuFileQuit_Click(); });
    onClick(mnuHelpAbout, [this] { mnuHelpAbout_Click(); });
}

void TitleScreen::NewButton_Click()
{
    ThisPublic::NewGame();
    moveTo<Town>(*this);
}

void TitleScreen::LoadButton_Click()
{
    if (!LoadOrExplain())
        return;
    moveTo<Town>(*this);
}

void TitleScreen::StoryButton_Click()
{
    Form<StoryScreen>().ShowModal();
}

void TitleScreen::mnuFileQuit_Click()
{
    ThisPublic::QuitGame();
}

void TitleScreen::mnuHelpAbout_Click()
{
    Form<About>().ShowModal();
}
