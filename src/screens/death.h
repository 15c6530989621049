// The death test after health is lost outside a fight, and the death routine. They belong to
// the game module but show and close screens, so they live with the screens.
#pragma once

namespace ThisPublic {

void CheckDeath();
void PlayerDied();

} // namespace ThisPublic
