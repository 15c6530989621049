// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Message boxes over the active screen. A lone carriage return breaks the line.
#include "runtime/messagebox.h"

#include "runtime/forms.h"
#include "runtime/inputgate.h"
#include "runtime/screen.h"
#include "runtime/testing.h"
#include "runtime/titlebar.h"

#include <QAccessible>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace runtime {
namespace {

QStringList *&recorder()
{
    static QStringList *messages = nullptr;
    return messages;
}

// Announced to assistive technology as an alert when it appears, named by its title; the
// screen reader reads the text from the box's label.
class GameMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
};

// The box sizes itself to what its layout needs: an empty row as wide as Qt's title bar
// needs keeps the title whole.
void makeRoomForTheTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QString withLineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

void recordMessagesInto(QStringList *messages)
{
    recorder() = messages;
}

void MsgBox(const QString &text)
{
    if (recorder()) {
        recorder()->append(text);
        return;
    }
    guardInput();
    GameMessageBox box(QMessageBox::NoIcon, QStringLiteral("Morvath"), withLineBreaks(text), QMessageBox::Ok,
                       activeScreen());
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setAccessibleName(box.windowTitle()); // its text is read from its label, once
    bool minimized = false;
    if (qtDrawsTheTitleBars()) {
        keepFromMaximizing(box);
        makeRoomForTheTitle(box);
        bringBackWhenMinimized(box, [&] {
            minimized = true;
            box.hide(); // ends this round of exec()
        });
    }
    do {
        minimized = false;
        box.exec();
    } while (minimized);
    // The screen beneath takes the keyboard back at once: left to the window manager, it may
    // come a second later (weston), and keys typed meanwhile would be lost.
    if (Screen *beneath = activeScreen(); beneath && beneath->isVisible())
        beneath->activateWindow();
}

} // namespace runtime
