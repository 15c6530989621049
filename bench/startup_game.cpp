// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's own start, as the player starts it, up to the title screen's first paint.
#include "app/rungame.h"
#include "first_paint.h"
#include "runtime/forms.h"
#include "screens/title.h"

int main(int argc, char *argv[])
{
    app::Variant variant;
    variant.titleShown = [](const QCommandLineParser &) { new FirstPaintProbe(&runtime::Form<TitleScreen>().get()); };
    return app::runGame(argc, argv, variant);
}
