// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's shortcuts are named by the keys of a US keyboard (Ctrl+0, Alt+S); the player
// presses the key their own keyboard layout has there: Ctrl+à on a French keyboard, where 0 is
// that key's Shift level, or Alt+ы on a Russian one, where S is printed beside ы.
#pragma once

#include <QList>
#include <Qt>

class QKeyEvent;

namespace runtime {

// The key as the layout gave it, then, where Qt's keyboard mapping knows them, the same key in
// the player's other layouts and, for a key that carries no Latin character in any of them,
// the Latin one at its place on a US keyboard.
QList<Qt::Key> pressedKeys(const QKeyEvent &event);

// What the same key gives with Shift as well, on the player's layout.
QList<Qt::Key> shiftedKeys(const QKeyEvent &event);

// From now on Alt and a key that gives no Latin letter stands for the letter the key has
// besides (pressedKeys): it presses the control whose access key that is, and the letter alone
// picks the item of an open menu.
void followEveryKeyboardLayout();

} // namespace runtime
