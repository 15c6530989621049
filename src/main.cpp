// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Morvath starts at the title screen, in the desktop's language; it ends only through End.
#include "commandline.h"
#include "runtime/application.h"
#include "runtime/forms.h"
#include "runtime/language.h"
#include "runtime/zoom.h"
#include "screens/title.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    bool startTheGame = false;
    if (const int status = commandline::answer(argc, argv, startTheGame); !startTheGame)
        return status;
    runtime::choosePlatform();
    QApplication app(argc, argv);
    runtime::setUpApplication(version::ProductName, version::Version);
    runtime::restoreZoom();
    runtime::useTheDesktopsLanguage();
    Form<TitleScreen>().Show();
    return app.exec();
}
