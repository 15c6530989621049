// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The death test after health is lost outside a fight, and the death routine. They belong to
// the game module but show and close screens, so they live with the screens.
#pragma once

namespace ThisPublic {

void CheckDeath();
void PlayerDied();

} // namespace ThisPublic
