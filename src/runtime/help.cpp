// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A player who starts the game from a menu never sees the README: the keys are listed here.
#include "runtime/help.h"

#include "runtime/messagebox.h"
#include "runtime/screen.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

namespace runtime {
namespace {

class Help
{
    Q_DECLARE_TR_FUNCTIONS(Help)

public:
    static QString text()
    {
        //: The help that F1 shows, read aloud by a screen reader. The first line is the goal of the
        //: game; then each line names keys, a colon, and what they do. Keep the key names as the
        //: player's keyboard labels them.
        return tr("Kill the Dragon, the Lich and the Giant Toad, then go home from the Inn.\n"
                  "\n"
                  "Tab, Shift+Tab: the next or the previous control.\n"
                  "Arrow keys: the next choice in a group of options.\n"
                  "Space: press the button or tick the box that has the focus.\n"
                  "Enter: press the button drawn as the default.\n"
                  "Esc: leave or cancel.\n"
                  "Alt and the underlined letter: press that control.\n"
                  "F1: this help.\n"
                  "F2: say the level, the health and the gold.\n"
                  "Ctrl+plus, Ctrl+minus: larger or smaller screens and text.\n"
                  "Ctrl+0: the designed size.");
    }

    // One line per access key: the key and the control it presses, or the two it moves between.
    static QStringList accessKeyLines(const Screen &screen)
    {
        QMap<QString, QStringList> controlsByKey;
        QStringList keys; // in the order the controls were made
        for (const QAbstractButton *control : screen.findChildren<QAbstractButton *>()) {
            const QString key = QKeySequence::mnemonic(control->text()).toString(QKeySequence::NativeText);
            if (key.isEmpty() || !control->isVisibleTo(&screen))
                continue;
            if (!keys.contains(key))
                keys.append(key);
            controlsByKey[key].append(withoutAccessKey(control->text()));
        }
        QStringList lines;
        for (const QString &key : std::as_const(keys)) {
            const QStringList &controls = controlsByKey[key];
            if (controls.size() == 1)
                //: A line of the help: %1 is an access key ("Alt+S"), %2 the control it presses.
                lines.append(tr("%1: %2.").arg(key, controls.first()));
            else
                //: A line of the help: %1 is an access key ("Alt+L") that two controls share, %2 and %3 the
                //: controls. The key moves the focus between them and presses neither.
                lines.append(tr("%1: %2 or %3, which share the key: it moves between them, Space presses the "
                                "one reached.")
                                 .arg(key, controls.value(0), controls.value(1)));
        }
        return lines;
    }

    static QString menuLine(const Screen &screen)
    {
        if (!screen.menuBar())
            return {};
        QStringList menus;
        for (const QAction *action : screen.menuBar()->actions()) {
            const QString key = QKeySequence::mnemonic(action->text()).toString(QKeySequence::NativeText);
            //: A menu in the help's list of menus: %1 is its name, %2 the key that opens it ("Alt+F").
            menus.append(tr("the %1 menu, %2").arg(withoutAccessKey(action->text()), key));
        }
        //: Between two menus in the help's list of menus (French: a no-break space before ";").
        const QString between = tr("; ");
        //: A line of the help: %1 lists the screen's menus with their keys.
        return tr("Menus: %1. F10 opens the menu bar.").arg(menus.join(between));
    }

    static QString enterAndEscLine(const Screen &screen)
    {
        if (!screen.defaultButton() && !screen.cancelButton())
            //: A line of the help on a screen with neither a default nor a cancel button (the Store).
            return tr("Enter presses only a focused button, and Esc does nothing here: Tab to the button you want.");
        if (!screen.defaultButton())
            //: A line of the help on a screen with no default button.
            return tr("Enter presses only a focused button here: no button is the default.");
        if (!screen.cancelButton())
            //: A line of the help on a screen with no cancel button.
            return tr("Esc does nothing here.");
        return {};
    }

    static QString sharedKeyReached()
    {
        //: Said aloud when an access key that two controls share has moved the focus to one of them.
        return tr("Not pressed: another control shares this key. Space presses this one.");
    }

    static QString menuOpened(const QString &name)
    {
        //: Said aloud when a menu opens: %1 is its name ("File").
        return tr("%1 menu").arg(name);
    }

    static QString onScreen(const Screen &screen)
    {
        QStringList lines = accessKeyLines(screen);
        for (const QString &line : {menuLine(screen), enterAndEscLine(screen)})
            if (!line.isEmpty())
                lines.append(line);
        if (lines.isEmpty())
            return {};
        //: The heading of the help's lines about the screen the player is on; its name follows.
        return tr("On this screen, %1:").arg(screen.windowTitle()) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    }
};

} // namespace

QString helpText()
{
    return Help::text();
}

QString sharedAccessKeyReached()
{
    return Help::sharedKeyReached();
}

QString menuOpened(const QString &name)
{
    return Help::menuOpened(name);
}

QString screenHelpText(const Screen &screen)
{
    return Help::onScreen(screen);
}

void showHelp(const Screen &screen)
{
    const QString own = screenHelpText(screen);
    MsgBox(own.isEmpty() ? helpText() : helpText() + QStringLiteral("\n\n") + own);
}

} // namespace runtime
