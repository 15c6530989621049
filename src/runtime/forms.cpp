// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Loading, showing and unloading screens, and which screen is the active one. The active
// screen is kept here rather than read from the window system, so Form_Activate is raised
// the same way offscreen as under a window manager.
#include "runtime/forms.h"

#include "runtime/announce.h"
#include "runtime/screen.h"
#include "runtime/testing.h"
#include "runtime/titlebar.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace runtime {
namespace {

struct Bookkeeping {
    QList<FormSlot *> formSlots;
    QList<QPointer<Screen>> activations; // most recent last
    QList<QPointer<Screen>> unloaded;    // deleted once no handler is running
    int handlerDepth = 0;
    bool closingAll = false;
    std::function<void(Screen &)> modalStartHook;
};

Bookkeeping &books()
{
    static Bookkeeping b;
    return b;
}

bool isLive(const Screen *screen)
{
    return screen && !screen->isUnloaded();
}

// A screen back from minimized: a new window where the window system puts it, and active.
void showAfresh(Screen &screen)
{
    screen.hide();
    screen.show();
    screen.activateWindow();
}

void raiseActivate(Screen &screen)
{
    HandlerScope scope;
    screen.Form_Activate();
}

void makeActive(Screen &screen)
{
    const bool already = activeScreen() == &screen;
    books().activations.removeAll(&screen);
    books().activations.append(&screen);
    if (!already)
        raiseActivate(screen);
}

} // namespace

HandlerScope::HandlerScope()
{
    ++books().handlerDepth;
}

HandlerScope::~HandlerScope()
{
    if (--books().handlerDepth > 0)
        return;
    for (const QPointer<Screen> &screen : std::as_const(books().unloaded))
        if (screen)
            screen->deleteLater();
    books().unloaded.clear();
}

Screen *FormSlot::loadWith(const std::function<Screen *()> &create)
{
    HandlerScope scope;
    Screen *screen = create();
    screen->slot_ = this;
    instance_ = screen;
    if (!books().formSlots.contains(this))
        books().formSlots.append(this);
    screen->Form_Initialize();
    if (instance_ == screen)
        screen->Form_Load();
    return screen;
}

void showModeless(Screen &screen)
{
    HandlerScope scope;
    if (!screen.shownBefore_)
        screen.fitWindow();
    screen.show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // it would only warn there
        screen.raise();
    screen.activateWindow();
    if (!screen.shownBefore_) {
        screen.shownBefore_ = true;
        screen.focusFirstControl();
        if (qtDrawsTheTitleBars()) {
            bringBackWhenMinimized(screen, [&screen] { showAfresh(screen); });
            keepFromMaximizing(screen);
        }
    }
    makeActive(screen);
    // A screen reader reads a dialog's labels of three words or more when it opens; the
    // shorter stat lines and the monster's name are said here, after the screen's name.
    if (!announcementsHeard())
        return; // every move between screens passes here: no report is built for no one
    announceOnArrival(screen.arrivalReport());
}

void showModal(Screen &screen)
{
    HandlerScope scope;
    QPointer<Screen> guard(&screen);
    // Qt applies a change of modality only to a window that is shown afresh.
    if (screen.isVisible() && screen.windowModality() != Qt::ApplicationModal)
        screen.hide();
    screen.setWindowModality(Qt::ApplicationModal);
    // Transient for the screen it was opened over: kept above it and out of the task bar. Qt's
    // X11 platform names the owner only for a dialog's window, not a plain one's.
    if (Screen *owner = activeScreen(); owner && owner != &screen) {
        if (screen.windowType() != Qt::Dialog)
            screen.setWindowFlags((screen.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        // Sized before its window exists: the offscreen platform warns when a live window's
        // fixed size changes.
        if (!screen.shownBefore_)
            screen.fitWindow();
        screen.winId();
        owner->winId();
        screen.windowHandle()->setTransientParent(owner->windowHandle());
    }
    showModeless(screen);
    if (!guard || !isLive(guard))
        return;
    QEventLoop loop;
    screen.modalLoop_ = &loop;
    if (books().modalStartHook)
        QMetaObject::invokeMethod(
            &loop,
            [guard] {
                if (guard && isLive(guard) && books().modalStartHook)
                    books().modalStartHook(*guard);
            },
            Qt::QueuedConnection);
    struct ForgetLoop {
        QPointer<Screen> screen;
        ~ForgetLoop()
        {
            if (screen)
                screen->modalLoop_ = nullptr;
        }
    } forget{guard};
    loop.exec();
}

void unload(Screen *screen)
{
    if (!isLive(screen))
        return;
    HandlerScope scope;
    const bool wasActive = activeScreen() == screen;
    screen->unloaded_ = true;
    if (screen->slot_) {
        screen->slot_->instance_ = nullptr;
        screen->slot_ = nullptr;
    }
    if (screen->modalLoop_) {
        screen->modalLoop_->quit();
        screen->modalLoop_ = nullptr;
    }
    books().activations.removeAll(screen);
    screen->hide();
    books().unloaded.append(screen);
    if (wasActive && !books().closingAll)
        if (Screen *next = activeScreen()) {
            next->activateWindow(); // keyboard focus goes back to it, window manager or not
            raiseActivate(*next);
        }
}

void unloadAll()
{
    books().closingAll = true;
    for (FormSlot *slot : std::as_const(books().formSlots))
        unload(slot->loaded());
    books().closingAll = false;
}

bool isShown(const Screen *screen)
{
    return isLive(screen) && screen->isVisible();
}

QList<Screen *> loadedScreens()
{
    QList<Screen *> screens;
    for (FormSlot *slot : std::as_const(books().formSlots))
        if (Screen *screen = slot->loaded())
            screens.append(screen);
    return screens;
}

Screen *activeScreen()
{
    auto &activations = books().activations;
    for (auto it = activations.crbegin(); it != activations.crend(); ++it)
        if (isShown(*it))
            return *it;
    return nullptr;
}

void windowActivated(Screen *screen)
{
    if (!isShown(screen) || books().closingAll)
        return;
    // Under a modal screen or a message box the others cannot become active. A desktop that
    // gave the screen beneath the keyboard (a click on it, under GNOME on Wayland) is asked
    // to give it back to the box, where the player's keys are awaited.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != screen) {
        modal->activateWindow();
        return;
    }
    makeActive(*screen);
}

void setModalStartHook(std::function<void(Screen &)> hook)
{
    books().modalStartHook = std::move(hook);
}

int loadedScreenCount()
{
    int count = 0;
    for (FormSlot *slot : std::as_const(books().formSlots))
        count += slot->loaded() ? 1 : 0;
    return count;
}

} // namespace runtime
