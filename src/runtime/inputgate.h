// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// One press, one action: a window that is closing, hidden or under a modal one acts on no
// key or mouse input, however late that input arrives.
#pragma once

class QWidget;

namespace runtime {

// Installs the gate on the application, once; later calls do nothing.
void guardInput();
// Whether input for this window would be acted on now.
bool takesInput(const QWidget *window);

} // namespace runtime
