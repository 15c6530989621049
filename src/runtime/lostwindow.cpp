// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Qt's X11 platform does not report the destruction of one of its windows: the widget stays
// "visible" with no window, takes no input, and a modal loop over it never ends. The X server's
// DestroyNotify is watched for instead.
#include "runtime/lostwindow.h"

#include "state/programend.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdint>

Q_LOGGING_CATEGORY(lcWindows, "morvath.windows")

namespace runtime {
namespace {

// The X protocol's DestroyNotify event, as xcb hands it over.
struct DestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t DestroyNotifyCode = 17;

class LostWindowWatch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const DestroyNotify *>(message);
        if ((event->responseType & 0x7f) != DestroyNotifyCode)
            return false;
        // A window Qt destroys itself belongs to no shown screen or box any more by the time
        // this comes. A menu's is left alone: it is shown afresh at the next use.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowType() != Qt::Popup && window->internalWinId() == event->window)
                screenLostItsWindow(window->objectName().isEmpty()
                                        ? QString::fromLatin1(window->metaObject()->className())
                                        : window->objectName());
        }
        return false;
    }
};

} // namespace

void endWhenAScreenLosesItsWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static LostWindowWatch watch;
    static const bool installed = (qApp->installNativeEventFilter(&watch), true);
    Q_UNUSED(installed);
}

void screenLostItsWindow(const QString &screen)
{
    qCCritical(lcWindows, "The window of %s was destroyed from outside the game; the game ends unsaved.",
               qUtf8Printable(screen));
    state::endProgram(1);
}

} // namespace runtime
