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
#include "runtime/zoom.h"

#include <QAccessible>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>

namespace runtime {
namespace {

QStringList *&recorder()
{
    static QStringList *messages = nullptr;
    return messages;
}

int titleRoomWidth(const QMessageBox &box, const QGridLayout &grid)
{
    const QMargins margins = grid.contentsMargins();
    return titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
}

// Announced to assistive technology as an alert when it appears, named by its title; the
// screen reader reads the text from the box's label. The zoom keys work here too (F1's help
// lists them), and the box follows them at once.
class GameMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    // The box sizes itself to what its layout needs: an empty row as wide as Qt's title bar
    // needs keeps the title whole.
    void makeRoomForTheTitle()
    {
        auto *grid = qobject_cast<QGridLayout *>(layout());
        if (!grid)
            return;
        titleRoom_ = new QSpacerItem(titleRoomWidth(*this, *grid), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        grid->addItem(titleRoom_, grid->rowCount(), 0, 1, grid->columnCount());
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (zoomKey(*event))
            followZoom();
        else
            QMessageBox::keyPressEvent(event);
    }

private:
    // Laid out again in the new font (setting the text is what makes a shown box fit itself to
    // it), over the middle of the screen beneath.
    void followZoom()
    {
        if (auto *grid = qobject_cast<QGridLayout *>(layout()); grid && titleRoom_) {
            titleRoom_->changeSize(titleRoomWidth(*this, *grid), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            grid->invalidate();
        }
        setText(text());
        if (const QWidget *beneath = parentWidget())
            move(beneath->window()->frameGeometry().center() - rect().center());
    }

    QSpacerItem *titleRoom_ = nullptr;
};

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
        box.makeRoomForTheTitle();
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
