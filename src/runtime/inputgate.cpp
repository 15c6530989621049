// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A busy desktop hands the game keys and clicks late: a second Enter typed on the Store's Ok
// can arrive after the Store has closed, while its window still holds the keyboard until the
// window manager focuses the Town. Acted on, it would buy twice at the old price. Such input
// is dropped here, for every screen and message box alike, before any control sees it.
//
// The same holds for the second click of a double click: under Wayland the pointer's next
// press goes to whatever window now lies under it, and the first click may just have opened
// that window (a double click on the Town's Store would tick the Store's Weapon). So a press
// on a window shown since the previous press, on another window, within the double-click
// interval of it, with the same button, is the second half of that double click: it and its
// release act on nothing. A double click is two presses in one place: a click elsewhere, or
// after the pointer moved, is a deliberate one and acts. The press is judged where it first
// arrives, at its window, before Qt hands the keyboard focus to the control under it.
//
// A held key repeats, and the repeat would act on whatever screen its first press opened
// (Alt+T held on the Town opens the Temple and then trains there, level after level). So a
// repeat acts only if it moves within the window that had the key when it went down.
#include "runtime/inputgate.h"

#include "runtime/screen.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace runtime {
namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool isKey(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

// The keys a player may hold to move on within a screen.
bool movesWithinAScreen(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// The game's window that a window-system window shows.
QWidget *widgetOf(const QObject *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

// Under Wayland a window knows no global position, so positions in two windows cannot be
// compared; pointer motion between the presses tells a new click there.
bool globalPositionsCompare()
{
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

// The press counted when a window was last shown.
constexpr char ShownAfterPress[] = "runtime_shownAfterPress";

class InputGate : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (receiver->isWindowType())
            return windowEvent(*receiver, *event);
        if (!receiver->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(receiver)->window();
        if (event->type() == QEvent::Show && receiver == window)
            window->setProperty(ShownAfterPress, pressCount_);
        if (event->type() == QEvent::ShortcutOverride) // asked before an access key acts
            return repeatToDrop(*window, static_cast<QKeyEvent &>(*event));
        if (!isInput(event->type()))
            return false;
        if (!takesInput(window))
            return true;
        if (isKey(event->type()))
            return repeatToDrop(*window, static_cast<QKeyEvent &>(*event));
        return isMouse(event->type()) && secondHalfOfADoubleClick(*window, static_cast<QMouseEvent &>(*event));
    }

private:
    // Mouse input as it first arrives, at the window, before any control takes the focus.
    bool windowEvent(QObject &receiver, QEvent &event)
    {
        if (event.type() == QEvent::MouseMove)
            noteMotion(receiver, static_cast<QMouseEvent &>(event));
        if (!isMouse(event.type()))
            return false;
        QWidget *window = widgetOf(&receiver);
        if (!window)
            return false;
        if (!takesInput(window))
            return true;
        return secondHalfOfADoubleClick(*window, static_cast<QMouseEvent &>(event));
    }

    bool repeatToDrop(const QWidget &window, QKeyEvent &key)
    {
        if (!isRepeat(key)) {
            if (key.type() == QEvent::KeyRelease) {
                lastRelease_ = {key.key(), key.timestamp(), held_.value(key.key()).since};
            } else {
                held_.insert(key.key(), {&window, key.timestamp()});
            }
            return false;
        }
        if (movesWithinAScreen(key.key()) && held_.value(key.key()).window == &window)
            return false;
        key.accept(); // a shortcut override taken: the repeat presses no access key either
        return true;
    }

    // X repeats a held key, after a delay, as a release and a press at the same moment. Qt marks
    // them so when it sees both together; on a busy desktop the press may come in later, unmarked.
    bool isRepeat(const QKeyEvent &key) const
    {
        constexpr ulong ShortestRepeatDelay = 50; // ms; no hand releases and presses again in one
        return key.isAutoRepeat()
            || (key.type() != QEvent::KeyRelease && lastRelease_.key == key.key()
                && lastRelease_.timestamp == key.timestamp()
                && lastRelease_.timestamp - lastRelease_.downSince >= ShortestRepeatDelay);
    }

    // Whether the pointer travelled since the last press: on the press's window, away from it;
    // on another window, away from where it was first seen there.
    void noteMotion(const QObject &window, const QMouseEvent &move)
    {
        if (!last_.window || last_.moved)
            return;
        QWidget *widget = widgetOf(&window);
        if (widget == last_.window) {
            last_.moved = farApart(move.position(), last_.position);
        } else if (widget != motionWindow_) {
            motionWindow_ = widget;
            motionStart_ = move.position();
        } else {
            last_.moved = farApart(move.position(), motionStart_);
        }
    }

    static bool farApart(QPointF one, QPointF other)
    {
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        return (one - other).manhattanLength() > distance;
    }

    // Where a press lands against the last one: in the same place, or elsewhere.
    bool samePlaceAsTheLastPress(const QWidget &window, const QMouseEvent &press) const
    {
        if (last_.moved)
            return false;
        if (globalPositionsCompare())
            return !farApart(press.globalPosition(), last_.globalPosition);
        return &window != motionWindow_ || !farApart(press.position(), motionStart_);
    }

    struct Press {
        const QWidget *window = nullptr; // only compared: the window may be gone
        ulong timestamp = 0;
        Qt::MouseButton button = Qt::NoButton;
        QPointF globalPosition;
        QPointF position; // in its window
        quint64 number = 0;
        bool dropped = false;
        bool moved = false; // the pointer travelled since
    };

    static bool isMouse(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick;
    }

    bool secondHalfOfADoubleClick(const QWidget &window, const QMouseEvent &event)
    {
        if (event.type() != QEvent::MouseButtonPress)
            return last_.dropped && last_.window == &window; // its double click and release
        const QPointF inWindow = window.mapFromGlobal(event.globalPosition());
        const Press press{&window, event.timestamp(), event.button(), event.globalPosition(), inWindow, 0, false,
                          false};
        if (isTheLastPress(press))
            return last_.dropped; // the same press, handed on from a window to its control
        const bool dropped = last_.window && last_.window != &window && last_.button == press.button
            && press.timestamp >= last_.timestamp
            && press.timestamp - last_.timestamp < ulong(QApplication::doubleClickInterval())
            && window.property(ShownAfterPress).toULongLong() == last_.number && samePlaceAsTheLastPress(window, event);
        last_ = press;
        motionWindow_ = nullptr;
        last_.number = ++pressCount_;
        last_.dropped = dropped;
        return dropped;
    }

    bool isTheLastPress(const Press &press) const
    {
        return press.window == last_.window && press.timestamp == last_.timestamp && press.button == last_.button
            && press.globalPosition == last_.globalPosition;
    }

    quint64 pressCount_ = 0;
    Press last_;
    const QWidget *motionWindow_ = nullptr; // only compared: the window may be gone
    QPointF motionStart_;
    struct Held {
        const QWidget *window = nullptr; // the key's window when it went down; only compared
        ulong since = 0;
    };
    QHash<int, Held> held_;
    struct {
        int key = 0;
        ulong timestamp = 0;
        ulong downSince = 0;
    } lastRelease_;
};

} // namespace

void guardInput()
{
    static const bool installed = (qApp->installEventFilter(new InputGate(qApp)), true);
    Q_UNUSED(installed);
}

bool takesInput(const QWidget *window)
{
    if (window->windowType() == Qt::Popup)
        return window->isVisible(); // an open menu: Qt closes it when its window goes
    if (!window->isVisible())
        return false;
    if (const auto *screen = qobject_cast<const Screen *>(window); screen && screen->isUnloaded())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == window;
}

} // namespace runtime
