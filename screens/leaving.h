#pragma once

namespace forms {
class Application;
}

namespace screens {

inline constexpr int kRichEnoughToLeave = 100;

// The table's "Home": a player with enough money just leaves; a poorer one is shown out through
// the farewell window.
void leaveTable(forms::Application& app, int playerMoney);

}  // namespace screens
