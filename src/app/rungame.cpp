// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Morvath starts at the title screen, in the desktop's language; it ends only through End.
// Started from the menu (--data-folder) it saves in its data folder, or says why it cannot.
#include "app/rungame.h"

#include "app/version.h"
#include "runtime/application.h"
#include "runtime/forms.h"
#include "runtime/language.h"
#include "runtime/zoom.h"
#include "screens/savedgame.h"
#include "screens/title.h"
#include "state/savefile.h"

#include <QApplication>
#include <QCommandLineParser>

#include <clocale>

namespace app {

int runGame(int argc, char *argv[], const Variant &variant)
{
    // The system's own words for a failure (strerror: "Too many levels of symbolic links") come
    // in the player's language once the C library knows the locale. Qt sets it when the
    // application is made, which is after the data folder has been checked.
    std::setlocale(LC_ALL, "");
    QCommandLineParser commandLine;
    commandline::Start start;
    if (const int status = commandline::answer(argc, argv, variant.commandLine, commandLine, start);
        !start.startTheGame)
        return status;
    if (start.inDataFolder)
        savefile::useDataFolder(savefile::findDataFolder());
    runtime::choosePlatform();
    QApplication application(argc, argv);
    setUpAsTheGame();
    runtime::restoreZoom();
    runtime::useTheDesktopsLanguage();
    if (variant.instead)
        return variant.instead(commandLine);
    runtime::Form<TitleScreen>().Show();
    if (variant.titleShown)
        variant.titleShown(commandLine);
    ExplainWhenSavingCannotWork();
    return application.exec();
}

void setUpAsTheGame()
{
    runtime::setUpApplication(version::ProductName, version::Version);
}

} // namespace app
