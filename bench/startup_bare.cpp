// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The yardstick: a minimal Qt Widgets window with one label and three buttons.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(269, 100);
    auto *label = new QLabel(QStringLiteral("Bare"), &window);
    label->setGeometry(8, 8, 249, 45);
    for (int i = 0; i < 3; ++i)
        (new QPushButton(QStringLiteral("Button"), &window))->setGeometry(8 + i * 88, 64, 73, 25);
    new FirstPaintProbe(&window);
    window.show();
    return app.exec();
}
