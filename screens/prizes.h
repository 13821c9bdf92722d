#pragma once

namespace forms {
class Application;
}

namespace screens {

// What "Advantage" does with the prize windows once the table music is closed: the prize window
// or the big prize picture by the player's money, and the prize melody from the prize window,
// which is created hidden when it is not to be seen.
void claimPrize(forms::Application& app, int playerMoney);

}  // namespace screens
