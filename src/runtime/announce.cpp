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
#include <QPointer>
#include <QTimer>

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

// News waiting for a screen to be presented: said one event-loop pass after its window is
// activated, when the window's name and the focused control have gone out first. A desktop
// that never hands it the keyboard (focus stealing refused) hears the news after a while anyway.
class Arrival : public QObject
{
public:
    void add(QWidget *screen, const QString &text)
    {
        if (screen != screen_) {
            forget();
            screen_ = screen;
            screen->installEventFilter(this);
            QTimer::singleShot(AtTheLatestMs, this, [this, screen] {
                if (screen_ == screen)
                    sayNow();
            });
        }
        texts_.append(text);
        if (QApplication::activeWindow() == screen)
            sayAfterThisPass();
    }

    bool waiting() const { return screen_ && !texts_.isEmpty(); } // news for a screen gone is dropped

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == screen_ && event->type() == QEvent::WindowActivate)
            sayAfterThisPass();
        return false;
    }

private:
    static constexpr int AtTheLatestMs = 1500;

    void sayAfterThisPass()
    {
        QTimer::singleShot(0, this, [this, screen = screen_] {
            if (screen_ == screen)
                sayNow();
        });
    }

    void sayNow()
    {
        const QString text = texts_.join(QLatin1Char(' '));
        const bool stillThere = screen_ && screen_->isVisible();
        forget();
        if (stillThere && !text.isEmpty())
            announce(text);
    }

    void forget()
    {
        if (screen_)
            screen_->removeEventFilter(this);
        screen_ = nullptr;
        texts_.clear();
    }

    QPointer<QWidget> screen_;
    QStringList texts_;
};

Arrival &arrival()
{
    static auto *waiting = new Arrival; // lives as long as the program
    return *waiting;
}

} // namespace

void announceOnArrival(const QString &text)
{
    if (!announcementsHeard() || text.isEmpty())
        return;
    if (QWidget *screen = activeScreen())
        arrival().add(screen, text);
}

bool announcementsWaiting()
{
    return arrival().waiting();
}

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
