// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's message box: modal, titled "Morvath", one OK button.
#pragma once

#include <QString>
#include <QStringList>

namespace runtime {

void MsgBox(const QString &text);

// Test seam: record each message's text (as the game wrote it) here instead of
// showing a box; nullptr shows real boxes again.
void recordMessagesInto(QStringList *messages);

} // namespace runtime
