#pragma once

#include <functional>

#include "game/random.h"
#include "game/table_state.h"

namespace forms {
class Clock;
}

namespace game {

// Draws a card that no entry of the used-card memory holds into DrawnSuit and DrawnRank, and
// records it at entry CardsDrawn - 1. The generator is seeded from the clock before every
// attempt. `abandon`, asked after each pick, may stop the draw before anything is recorded;
// the draw then returns false.
bool drawCard(TableState& s, Random& random, const forms::Clock& clock,
              const std::function<bool()>& abandon = nullptr);

}  // namespace game
