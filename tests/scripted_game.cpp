// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game as main() starts it, with the draws of a known short game handed in first: a
// search in the Crypt finds a Skeleton of health 1, the player misses and is hit for 1,
// then kills it. The screen-reader and window-manager tests play it with real keys. --no-announcements turns
// the spoken news off, to show that the test then fails.
#include "runtime/announce.h"
#include "runtime/application.h"
#include "runtime/forms.h"
#include "runtime/zoom.h"
#include "screens/title.h"
#include "state/rnd.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    runtime::setUpApplication(version::ProductName, version::Version);
    runtime::restoreZoom();
    if (QCoreApplication::arguments().contains(QStringLiteral("--no-announcements")))
        runtime::setAnnouncing(false);
    state::injectDraws({0.75f, 0.0f, 0.0f, 0.0f, 0.99f, 0.5f, 0.99f, 0.0f});
    Form<TitleScreen>().Show();
    return app.exec();
}
