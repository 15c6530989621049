// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Renders every screen of the game into PNG files, headless, for the README.
// Usage: render_screens [FOLDER] [--dark] [--language CODE] [--zoom PERCENT] [--whole-windows]
// (QT_SCALE_FACTOR=2 renders at 200%). The language is English unless one of the game's
// translations is named ("de"). With --whole-windows, under a window manager on X11, it
// renders the software stores' handful of screens in play, each grabbed as the whole desktop
// with the window and its frame on it (scripts/render-store-screens sets that up).
#include "app/rungame.h"
#include "runtime/forms.h"
#include "runtime/language.h"
#include "runtime/testing.h"
#include "runtime/zoom.h"
#include "screens/combatform.h"
#include "screens/registry.h"
#include "screens/store.h"
#include "screens/where.h"
#include "state/testing.h"
#include "state/thispublic.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

namespace {

QString outputDir;
bool wholeWindows = false;
QStringList messages; // the game's message boxes, recorded instead of shown

// The window as the desktop shows it: its frame is there once the window manager has
// reparented it, and drawn a moment later; the wait is bounded.
void waitUntilFramed(QWindow *window)
{
    QDeadlineTimer framed(10000);
    while (!framed.hasExpired() && !(window->isExposed() && window->frameMargins().top() > 0))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QDeadlineTimer painted(500);
    while (!painted.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The whole desktop, the window centred on it, as a store shows a screenshot.
QPixmap grabDesktop(QWindow *window)
{
    waitUntilFramed(window);
    return window->screen()->grabWindow(0);
}

void saveImage(const QPixmap &image, const char *shot)
{
    image.save(QDir(outputDir).filePath(QString::fromLatin1(shot) + QStringLiteral(".png")));
}

void save(runtime::Screen &screen, const char *shot)
{
    QApplication::processEvents();
    saveImage(wholeWindows ? grabDesktop(screen.windowHandle()) : screen.grab(), shot);
}

// The encounter screen one round in: an Orc of health 5 that the player hit and that hit back.
void renderMidFight(const ScreenEntry &screen)
{
    state::injectDraws({0.6f, 0.72f, 0.6f, 0.37f, 0.9f});
    screen.prepare();
    screen.show();
    runtime::Form<CombatForm>()->AttackButton->click();
    save(screen.instance(), screen.shot);
    screen.unload();
}

// Whether the message box hides the monster's name line, which in English shows the game's own
// misspelling ("Creatrue: Orc") that visitors would take for a typo.
bool hidesTheMonsterName(const QMessageBox &box)
{
    const QWidget *name = runtime::Form<CombatForm>()->MonLabel;
    return box.frameGeometry().contains(QRect(name->mapToGlobal(QPoint(0, 0)), name->size()));
}

// The fight's last round, as a store shows it: the first round a hit that the Orc (health 5)
// answered with a miss, then the killing blow, grabbed while its message box is up. The box
// stands over the monster's name, and the health line is still a full one (the game shows the
// maximum first, which after a hit reads like a bug: "Health: 10/5").
void renderFightWon(const ScreenEntry &screen)
{
    state::injectDraws({0.6f, 0.72f, 0.6f, 0.2f, 0.68f, 0.3f});
    screen.prepare();
    screen.show();
    QPushButton *attack = runtime::Form<CombatForm>()->AttackButton;
    attack->click();
    runtime::recordMessagesInto(nullptr);
    QTimer::singleShot(0, [shot = screen.shot] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            qFatal("render_screens: the kill shows no message box");
        waitUntilFramed(box->windowHandle());
        if (!hidesTheMonsterName(*box))
            qFatal("render_screens: the message box leaves the monster's name in view");
        saveImage(grabDesktop(box->windowHandle()), shot);
        box->done(QMessageBox::Ok);
    });
    attack->click();
    runtime::recordMessagesInto(&messages);
    screen.unload();
}

// As a player's mouse click: the control takes the focus too.
void clickAsPlayer(QAbstractButton *control)
{
    control->setFocus(Qt::MouseFocusReason);
    control->click();
}

// The shots a software store shows: play a visitor understands at a glance.
void renderStoreScreens()
{
    const auto shown = [](const char *name) -> const ScreenEntry & {
        const ScreenEntry *screen = findScreen(QLatin1String(name));
        screen->show();
        return *screen;
    };
    const auto saveAndUnload = [](const ScreenEntry &screen) {
        save(screen.instance(), screen.shot);
        screen.unload();
    };
    saveAndUnload(shown("Town"));
    const ScreenEntry &where = shown("Where");
    clickAsPlayer(runtime::Form<Where>()->MountainOption);
    saveAndUnload(where);
    const ScreenEntry &store = shown("Store");
    clickAsPlayer(runtime::Form<Store>()->WeaponCheck);
    saveAndUnload(store);
    renderFightWon(*findScreen(QStringLiteral("CombatForm")));
}

// A dark desktop theme, as a user who prefers one would have it.
void useDarkPalette()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(64, 128, 200));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    QApplication::setPalette(dark);
}

// Every screen into its PNG file, in English unless a language is named, at the designed size
// unless a zoom is (the player's own zoom and language are not the screenshots').
int renderEveryScreen(const QCommandLineParser &commandLine)
{
    outputDir = commandLine.positionalArguments().value(0, QStringLiteral("docs/screens"));
    QDir().mkpath(outputDir);
    wholeWindows = commandLine.isSet(QStringLiteral("whole-windows"));
    if (commandLine.isSet(QStringLiteral("dark")))
        useDarkPalette();
    runtime::useLanguage(commandLine.value(QStringLiteral("language")));
    runtime::setZoom(commandLine.value(QStringLiteral("zoom")).toInt());
    runtime::recordMessagesInto(&messages);

    ThisPublic::NewGame();
    if (wholeWindows) {
        renderStoreScreens();
        return 0;
    }
    for (const ScreenEntry &screen : allScreens()) {
        const QLatin1String name(screen.name);
        if (name == QLatin1String("CombatForm")) {
            renderMidFight(screen);
            continue;
        }
        if (name == QLatin1String("Inn"))
            ThisPublic::DragonDead = StatValue::boolean(true); // one quest line of each kind
        screen.show();
        save(screen.instance(), screen.shot);
        screen.unload();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    app::Variant variant;
    variant.commandLine.options = {
        {QStringLiteral("dark"), QStringLiteral("In a dark desktop theme.")},
        {QStringLiteral("language"), QStringLiteral("In one of the game's translations."), QStringLiteral("code"),
         QStringLiteral("en")},
        {QStringLiteral("zoom"), QStringLiteral("At one of the game's zoom steps."), QStringLiteral("percent"),
         QStringLiteral("100")},
        {QStringLiteral("whole-windows"),
         QStringLiteral("The software stores' screens as whole windows, grabbed from X11.")},
    };
    variant.commandLine.arguments
        = {{QStringLiteral("folder"), QStringLiteral("Where the PNG files go (docs/screens).")}};
    variant.instead = renderEveryScreen;
    return app::runGame(argc, argv, variant);
}
