// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The help key: on any screen it shows the keys the game answers and the quest's goal in a
// message box, which a screen reader reads when it opens and Enter or Esc closes.
#pragma once

#include <QString>
#include <Qt>

namespace runtime {

constexpr Qt::Key HelpKey = Qt::Key_F1;

// The help as shown: the goal, then one line per key.
QString helpText();

void showHelp();

} // namespace runtime
