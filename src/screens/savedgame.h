// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Loading and saving from a screen: the player is told when there was nothing to do.
#pragma once

// Loads the saved game; on a missing or damaged file says so and changes nothing.
bool LoadOrExplain();
// Saves the game; says so when it could not be saved, and whether it was.
bool SaveOrExplain();
