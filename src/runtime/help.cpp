// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A player who starts the game from a menu never sees the README: the keys are listed here.
#include "runtime/help.h"

#include "runtime/messagebox.h"

#include <QCoreApplication>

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
};

} // namespace

QString helpText()
{
    return Help::text();
}

void showHelp()
{
    MsgBox(helpText());
}

} // namespace runtime
