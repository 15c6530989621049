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
// release act on nothing. A deliberate click on the new screen comes later than that.
#include "runtime/inputgate.h"

#include "runtime/screen.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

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

// The press counted when a window was last shown.
constexpr char ShownAfterPress[] = "runtime_shownAfterPress";

class InputGate : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!receiver->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(receiver)->window();
        if (event->type() == QEvent::Show && receiver == window)
            window->setProperty(ShownAfterPress, pressCount_);
        if (!isInput(event->type()))
            return false;
        if (!takesInput(window))
            return true;
        return isMouse(event->type()) && secondHalfOfADoubleClick(*window, static_cast<QMouseEvent &>(*event));
    }

private:
    struct Press {
        const QWidget *window = nullptr; // only compared: the window may be gone
        ulong timestamp = 0;
        Qt::MouseButton button = Qt::NoButton;
        QPointF globalPosition;
        quint64 number = 0;
        bool dropped = false;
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
        const Press press{&window, event.timestamp(), event.button(), event.globalPosition(), 0, false};
        if (isTheLastPress(press))
            return last_.dropped; // the same press, handed on from a control to its parent
        const bool dropped = last_.window && last_.window != &window && last_.button == press.button
            && press.timestamp >= last_.timestamp
            && press.timestamp - last_.timestamp < ulong(QApplication::doubleClickInterval())
            && window.property(ShownAfterPress).toULongLong() == last_.number;
        last_ = press;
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
