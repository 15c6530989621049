// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A busy desktop hands the game keys and clicks late: a second Enter typed on the Store's Ok
// can arrive after the Store has closed, while its window still holds the keyboard until the
// window manager focuses the Town. Acted on, it would buy twice at the old price. Such input
// is dropped here, for every screen and message box alike, before any control sees it.
#include "runtime/inputgate.h"

#include "runtime/screen.h"

#include <QApplication>
#include <QEvent>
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

class InputGate : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!isInput(event->type()) || !receiver->isWidgetType())
            return false;
        return !takesInput(static_cast<QWidget *>(receiver)->window());
    }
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
