// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The death test after health is lost outside a fight, and the death routine. They show and
// close screens, so they live with the screens, not in the game state (ThisPublic).
#pragma once

namespace runtime {
class Screen;
}

// Restart, Restore and a Load replace the game the open screens were showing. Only a cave-in
// leaves more than one screen open: then the Store, the Temple, the Inn and the chooser (which
// hold the old game's prices, thresholds and Go Home) close, all but the screen that asked,
// and the wild places that stay open show the new game's stats.
void FollowTheNewGame(const runtime::Screen &asking);

void CheckDeath();
void PlayerDied();
