// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's message box: modal, titled "Morvath", one OK button.
#pragma once

#include <QString>

namespace runtime {

void MsgBox(const QString &text);

} // namespace runtime
