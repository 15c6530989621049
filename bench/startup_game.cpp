// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's own start, as main() does it, up to the title screen's first paint.
#include "commandline.h"
#include "first_paint.h"
#include "runtime/application.h"
#include "runtime/forms.h"
#include "runtime/language.h"
#include "runtime/zoom.h"
#include "screens/title.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    commandline::Start start;
    if (const int status = commandline::answer(argc, argv, start); !start.startTheGame)
        return status;
    runtime::choosePlatform();
    QApplication app(argc, argv);
    runtime::setUpApplication(version::ProductName, version::Version);
    runtime::restoreZoom();
    runtime::useTheDesktopsLanguage();
    new FirstPaintProbe(&runtime::Form<TitleScreen>().get());
    runtime::Form<TitleScreen>().Show();
    return app.exec();
}
