// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader is told: every control of every screen by name, role and state,
// reached through the accessibility tree, and every message box as an alert.
#include "support.h"

#include "runtime/messagebox.h"
#include "screens/about.h"
#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/endform.h"
#include "screens/gameover.h"
#include "screens/inn.h"
#include "screens/mountain.h"
#include "screens/store.h"
#include "screens/story.h"
#include "screens/swamp.h"
#include "screens/temple.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"
#include "state/thispublic.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

using namespace ThisPublic;

namespace {

void collect(QAccessibleInterface *node, QSet<QObject *> &reached, QHash<QObject *, QAccessibleInterface *> &nodes)
{
    if (!node)
        return;
    if (QObject *object = node->object()) {
        reached.insert(object);
        nodes.insert(object, node);
    }
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), reached, nodes);
}

// The role, name and states a control should present, from the control itself.
struct Expected {
    QAccessible::Role role;
    QString name;
};

Expected expectedFor(QWidget *control)
{
    if (auto *radio = qobject_cast<QRadioButton *>(control))
        return {QAccessible::RadioButton, runtime::withoutAccessKey(radio->text())};
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return {QAccessible::CheckBox, runtime::withoutAccessKey(box->text())};
    if (auto *button = qobject_cast<QPushButton *>(control))
        return {QAccessible::Button, runtime::withoutAccessKey(button->text())};
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return {QAccessible::Grouping, frame->title()};
    if (auto *label = qobject_cast<QLabel *>(control))
        return {QAccessible::StaticText, label->text()};
    return {QAccessible::NoRole, {}};
}

} // namespace

class TestAccessibility : public GameTest
{
    Q_OBJECT

private slots:
    void init()
    {
        GameTest::init();
        NewGame();
        UpdateStats();
    }

    void everyControlIsNamedWithItsRoleAndState_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString &screen : allScreenNames())
            QTest::newRow(qPrintable(screen)) << screen;
    }

    void everyControlIsNamedWithItsRoleAndState()
    {
        QFETCH(QString, screen);
        runtime::Screen &shown = showScreen(screen);
        if (auto *store = dynamic_cast<Store *>(&shown))
            store->WeaponCheck->setChecked(true); // one box ticked, one not
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&shown);
        QVERIFY(window);
        QCOMPARE(window->text(QAccessible::Name), shown.windowTitle());
        QSet<QObject *> reached;
        QHash<QObject *, QAccessibleInterface *> nodes;
        collect(window, reached, nodes);

        int checked = 0;
        for (QWidget *control : shown.findChildren<QWidget *>()) {
            const Expected expected = expectedFor(control);
            if (expected.role == QAccessible::NoRole || control->objectName().isEmpty()
                || control->objectName().startsWith("qt_"))
                continue;
            const QString what = screen + "." + control->objectName();
            QVERIFY2(reached.contains(control), qPrintable(what + " is not in the accessibility tree"));
            QAccessibleInterface *node = nodes.value(control);
            QCOMPARE(node->role(), expected.role);
            QVERIFY2(node->text(QAccessible::Name) == expected.name,
                     qPrintable(what + " is called '" + node->text(QAccessible::Name) + "'"));
            QCOMPARE(node->state().disabled, !control->isEnabled());
            if (auto *button = qobject_cast<QAbstractButton *>(control); button && button->isCheckable())
                QCOMPARE(bool(node->state().checked), button->isChecked());
            ++checked;
        }
        QVERIFY(checked >= 2);

        if (QMenuBar *bar = shown.menuBar()) {
            QAccessibleInterface *menus = QAccessible::queryAccessibleInterface(bar);
            QCOMPARE(menus->role(), QAccessible::MenuBar);
            QCOMPARE(menus->child(0)->text(QAccessible::Name), QStringLiteral("File"));
        }
    }

    void labelsSayWhatTheyShowNow()
    {
        Form<Town>().Show();
        Health = 3;
        Form<Town>()->RefreshFrom();
        QAccessibleInterface *health = QAccessible::queryAccessibleInterface(Form<Town>()->HealthLabel);
        QCOMPARE(health->text(QAccessible::Name), QStringLiteral("Health: 10/3"));
    }

    void aMessageBoxPresentsItsText()
    {
        // The alert itself goes out through the platform's accessibility bridge, which the
        // offscreen platform lacks; what the box presents to a reader is checked here.
        Form<Town>().Show();
        runtime::recordMessagesInto(nullptr);
        QString name, description;
        bool textReachable = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
            name = node->text(QAccessible::Name);
            description = node->text(QAccessible::Description);
            QSet<QObject *> reached;
            QHash<QObject *, QAccessibleInterface *> nodes;
            collect(node, reached, nodes);
            for (QAccessibleInterface *child : std::as_const(nodes))
                textReachable |= child->role() == QAccessible::StaticText
                    && child->text(QAccessible::Name) == "You need more experience!";
            box->button(QMessageBox::Ok)->click();
        });
        runtime::MsgBox("You need more experience!");
        runtime::recordMessagesInto(&messages);
        QCOMPARE(name, QStringLiteral("Morvath"));
        QCOMPARE(description, QStringLiteral("You need more experience!"));
        QVERIFY(textReachable);
    }
};

MORVATH_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
