// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game started as main() starts it, then walked by its own buttons along a short path:
// title, New Game, Town, the chooser, the Crypt and back to the Town. For window systems with
// no keyboard to type on (a headless compositor). Prints the window system and each screen
// reached; exits 0 when the whole path was walked. With --stay it stays on the title screen.
#include "runtime/application.h"
#include "runtime/forms.h"
#include "screens/crypt.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"
#include "version.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Each step presses a button once the screen before it is really on the window system.
void walk(QList<std::function<void()>> steps)
{
    if (steps.isEmpty()) {
        std::printf("walked\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
        return;
    }
    runtime::Screen *screen = runtime::activeScreen();
    std::printf("%s\n", screen ? qPrintable(screen->objectName()) : "no screen");
    std::fflush(stdout);
    const auto step = steps.takeFirst();
    QTimer::singleShot(200, [step, steps] {
        step();
        walk(steps);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    runtime::choosePlatform();
    QApplication app(argc, argv);
    runtime::setUpApplication(version::ProductName, version::Version);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    Form<TitleScreen>().Show();
    if (QCoreApplication::arguments().contains(QStringLiteral("--stay")))
        return app.exec(); // on the title screen, for a look from outside, until stopped
    walk({[] { Form<TitleScreen>()->NewButton->click(); }, [] { Form<Town>()->LeaveButton->click(); },
          [] {
              Form<Where>()->CryptOption->setChecked(true);
              Form<Where>()->GoButton->click();
          },
          [] { Form<Crypt>()->LeaveButton->click(); }, [] { Form<Where>()->GoButton->click(); }});
    QTimer::singleShot(30000, [] { QCoreApplication::exit(3); }); // a step that never came
    return app.exec();
}
