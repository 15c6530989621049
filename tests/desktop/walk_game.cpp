// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game started as the player starts it, then walked by its own buttons along a short path:
// title, New Game, Town, the chooser, the Crypt and back to the Town. For window systems with
// no keyboard to type on (a headless compositor). Prints the window system and each screen
// reached; exits 0 when the whole path was walked. With --stay it stays on the title screen;
// with --message it stays there with a message box open (Load Game, with no saved game in the
// folder it runs in). With --minimize the title screen, or the message box, is first minimized
// as Qt's own title bar does it; once it is back the walk goes on, or the box is closed.
#include "app/rungame.h"
#include "runtime/forms.h"
#include "screens/crypt.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

using runtime::Form;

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

// Runs then once the window is shown and not minimized again.
void whenBack(QWidget *window, const std::function<void()> &then)
{
    if (window->isVisible() && !(window->windowHandle()->windowStates() & Qt::WindowMinimized)) {
        std::printf("back %s\n", qPrintable(window->objectName()));
        std::fflush(stdout);
        then();
        return;
    }
    QTimer::singleShot(100, [window, then] { whenBack(window, then); });
}

// Minimizes the window as the minimize button of Qt's own title bar does; then runs once it
// is back.
void minimizeThen(QWidget *window, const std::function<void()> &then)
{
    std::printf("minimized %s\n", window ? qPrintable(window->objectName()) : "nothing");
    std::fflush(stdout);
    if (!window)
        return; // the walk's time limit ends it
    window->windowHandle()->setWindowState(Qt::WindowMinimized);
    QTimer::singleShot(200, [window, then] { whenBack(window, then); });
}

// Once the title screen is up: the walk, or a message box, minimized first or not.
void walkFromTheTitle(bool minimize, bool message)
{
    if (minimize || !message)
        QTimer::singleShot(30000, [] { QCoreApplication::exit(3); }); // a step that never came
    if (message) {
        QTimer::singleShot(200, [] {
            Form<TitleScreen>()->LoadButton->click(); // returns when the box is closed
            std::printf("closed\n");
            QCoreApplication::exit(0);
        });
        if (minimize)
            QTimer::singleShot(1000, [] {
                QWidget *box = QApplication::activeModalWidget();
                minimizeThen(box, [box] { box->close(); });
            });
        return;
    }
    const QList<std::function<void()>> path{
        [] { Form<TitleScreen>()->NewButton->click(); }, [] { Form<Town>()->LeaveButton->click(); },
        [] {
            Form<Where>()->CryptOption->setChecked(true);
            Form<Where>()->GoButton->click();
        },
        [] { Form<Crypt>()->LeaveButton->click(); }, [] { Form<Where>()->GoButton->click(); }};
    if (minimize)
        QTimer::singleShot(500, [path] { minimizeThen(&Form<TitleScreen>().get(), [path] { walk(path); }); });
    else
        walk(path);
}

} // namespace

int main(int argc, char *argv[])
{
    const QCommandLineOption stay(QStringLiteral("stay"), QStringLiteral("Stay on the title screen until stopped."));
    const QCommandLineOption message(QStringLiteral("message"),
                                     QStringLiteral("Stay on the title screen with a message box open."));
    const QCommandLineOption minimize(QStringLiteral("minimize"), QStringLiteral("Minimize the window first."));
    app::Variant variant;
    variant.commandLine.options = {stay, message, minimize};
    variant.titleShown = [&](const QCommandLineParser &commandLine) {
        std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
        if (!commandLine.isSet(stay)) // else on the title screen, for a look from outside
            walkFromTheTitle(commandLine.isSet(minimize), commandLine.isSet(message));
    };
    return app::runGame(argc, argv, variant);
}
