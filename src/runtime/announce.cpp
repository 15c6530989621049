// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Qt 6.8 and later say it with Qt's own announcement event, politely, from the window the
// player is in. Qt 6.4 has no such event, and screen readers ignore a plain label whose text
// changes; a label that presents itself as a notification and is shown afresh with the new
// text is spoken at once, so there each screen gets one such label, placed outside the
// window's visible area.
#include "runtime/announce.h"

#include "runtime/forms.h"
#include "runtime/screen.h"
#include "runtime/testing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>

namespace runtime {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
const QString AnnouncementLabel = QStringLiteral("announcement");

// Orca reads a notification inside a dialog after the dialog's title and its longer labels
// ("Encounter dialog You are hit."), which repeated the round it then read. Presented as the
// application's own, the notification is read alone.
class Notification : public QAccessibleWidget
{
public:
    explicit Notification(QWidget *label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

QAccessibleInterface *notificationFor(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label && label->objectName() == AnnouncementLabel)
        return new Notification(label);
    return nullptr;
}

void sayInLabel(QWidget *window, const QString &text)
{
    static const bool factoryInstalled = (QAccessible::installFactory(notificationFor), true);
    Q_UNUSED(factoryInstalled);
    auto *label = window->findChild<QLabel *>(AnnouncementLabel, Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(window);
        label->setObjectName(AnnouncementLabel);
        label->setGeometry(-100, -100, 1, 1); // never on screen
    }
    label->hide();
    label->setText(text);
    label->setAccessibleName(text);
    label->show(); // being shown afresh is what makes the screen reader speak it
}
#endif

bool &announcing()
{
    static bool on = true;
    return on;
}

QStringList *&recorder()
{
    static QStringList *announcements = nullptr;
    return announcements;
}

// The window a screen reader is in now: a message box over the screens, or the active screen.
QWidget *currentWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return activeScreen();
}

} // namespace

bool announcementsHeard()
{
    return recorder() || (announcing() && QAccessible::isActive());
}

void announce(const QString &text)
{
    if (recorder())
        recorder()->append(text);
    if (!announcing() || !QAccessible::isActive())
        return;
    QWidget *window = currentWindow();
    if (!window)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    sayInLabel(window, text);
#endif
}

void setAnnouncing(bool on)
{
    announcing() = on;
}

void recordAnnouncementsInto(QStringList *announcements)
{
    recorder() = announcements;
}

} // namespace runtime
