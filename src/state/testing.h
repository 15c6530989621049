// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the tests, and the tools that play a scripted game, reach into the game state for.
// No screen includes it: only the file that defines a seam does, beside the tests.
#pragma once

#include "state/savefile.h"

#include <QList>
#include <QString>

#include <functional>

class StatValue;

namespace state {

// Draws handed out before the generator's own, in order.
void injectDraws(const QList<float> &draws);
int pendingInjectedDraws();
void discardInjectedDraws();
// Counts every draw taken since the last reset, injected or generated.
int drawsTaken();
// Back to the generator's fixed starting state, with nothing injected.
void resetDraws();

// Runs in place of ending the process, after the steps installed to run first; endProgram
// then returns to its caller. nullptr ends the process again.
void interceptProgramEnd(std::function<void()> instead);

} // namespace state

namespace ThisPublic {

// Every field back to empty, as at program start.
void ClearAll();
// The saved fields as they stand, in the save file's order.
savefile::Fields CurrentFields();

} // namespace ThisPublic

namespace savefile {

// findDataFolder with the account's home folder given (empty: the account has none).
DataFolder findDataFolder(const QByteArray &accountHome);
// Loads and saves in the current folder again.
void useCurrentFolder();

} // namespace savefile

// For test failure messages: "single 17".
QString describe(const StatValue &value);
