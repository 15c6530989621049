// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Loading and saving from a screen: the player is told when there was nothing to do, and why.
#pragma once

// Loads the saved game; on a missing, damaged or unreadable file says so and changes nothing.
bool LoadOrExplain();
// Saves the game; says so, and why, when it could not be saved, and whether it was.
bool SaveOrExplain();
// Says once, when the game starts, that there is no folder to save in and why.
void ExplainWhenSavingCannotWork();
