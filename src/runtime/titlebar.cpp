// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/titlebar.h"

#include "runtime/testing.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace runtime {
namespace {

std::optional<bool> &drawsForTesting()
{
    static std::optional<bool> draws;
    return draws;
}

// Qt's title bar centres the title by its width in the application's font, draws it in
// 14-pixel type from there, and clips it where the three buttons begin, 77 pixels from the
// right edge. The frame adds 3 pixels on each side.
constexpr int ButtonsAndMargin = 77;
constexpr int FrameSide = 3;
constexpr int Slack = 4;

} // namespace

bool qtDrawsTheTitleBars()
{
    if (drawsForTesting())
        return *drawsForTesting();
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

void setQtDrawsTheTitleBarsForTesting(std::optional<bool> draws)
{
    drawsForTesting() = draws;
}

int titleBarWidth(const QString &title)
{
    QFont drawn = QGuiApplication::font();
    drawn.setPixelSize(14);
    const int measured = QFontMetrics(QGuiApplication::font()).horizontalAdvance(title);
    // The title starts half its measured width left of the centre and runs its drawn width.
    const int half = QFontMetrics(drawn).horizontalAdvance(title) - measured / 2 + ButtonsAndMargin;
    return 2 * half - 2 * FrameSide + Slack;
}

void bringBackWhenMinimized(QWidget &window, std::function<void()> bringBack)
{
    window.winId(); // the window system's window, whose state the title bar changes
    QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, &window,
                     [&window, bringBack = std::move(bringBack)](Qt::WindowState state) {
                         if (state != Qt::WindowMinimized)
                             return;
                         QTimer::singleShot(0, &window, [&window, bringBack] {
                             // The window system's window was told, not the widget.
                             QWindow *handle = window.windowHandle();
                             handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
                             bringBack();
                         });
                     });
}

void keepFromMaximizing(QWidget &window)
{
    constexpr Qt::WindowFlags boxes = Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;
    if (window.windowFlags() & boxes) // a change of flags would make the window afresh
        window.setWindowFlags(window.windowFlags() & ~boxes);
    window.winId(); // the window system's window, whose state the title bar changes
    QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, &window, [&window](Qt::WindowState state) {
        if (state != Qt::WindowMaximized && state != Qt::WindowFullScreen)
            return;
        QTimer::singleShot(0, &window, [&window] {
            QWindow *handle = window.windowHandle();
            handle->setWindowStates(handle->windowStates() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        });
    });
}

} // namespace runtime
