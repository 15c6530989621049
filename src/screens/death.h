// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The death test after health is lost outside a fight, and the death routine: the screens'
// own, since they show the game-over screen and close the wild place the player died in.
#pragma once

void CheckDeath();
void PlayerDied();
