// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Morvath starts at the title screen, in the desktop's language; it ends only through End.
// Started from the menu (--data-folder) it saves in its data folder, or says why it cannot.
#include "commandline.h"
#include "runtime/application.h"
#include "runtime/forms.h"
#include "runtime/language.h"
#include "runtime/zoom.h"
#include "screens/savedgame.h"
#include "screens/title.h"
#include "state/savefile.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    commandline::Start start;
    if (const int status = commandline::answer(argc, argv, start); !start.startTheGame)
        return status;
    if (start.inDataFolder)
        savefile::useDataFolder(savefile::findDataFolder());
    runtime::choosePlatform();
    QApplication app(argc, argv);
    runtime::setUpApplication(version::ProductName, version::Version);
    runtime::restoreZoom();
    runtime::useTheDesktopsLanguage();
    runtime::Form<TitleScreen>().Show();
    ExplainWhenSavingCannotWork();
    return app.exec();
}
