// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The help key: on any screen it shows the keys the game answers, the screen's own and the
// quest's goal in a message box, which a screen reader reads when it opens and Enter or Esc closes.
#pragma once

#include <QString>
#include <Qt>

namespace runtime {

constexpr Qt::Key HelpKey = Qt::Key_F1;

class Screen;

// The help as shown: the goal, then one line per key.
QString helpText();
// What is particular to the screen: its access keys (and which are shared), its menus, and
// what Enter and Esc do where it has no default or cancel button.
QString screenHelpText(const Screen &screen);

void showHelp(const Screen &screen);

// Said when an access key two controls share has moved the focus to one of them.
QString sharedAccessKeyReached();
// Said when a menu opens: its name, as a menu.
QString menuOpened(const QString &name);

} // namespace runtime
