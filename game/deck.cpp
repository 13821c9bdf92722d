/*
 * Draws cards for the table, rejecting any card that an entry of the used-card memory already
 * holds; inMemory is that check, scanning all sixteen entries.
 */
#include "game/deck.h"

#include <cmath>

#include "game/card.h"
#include "platform/forms/clock.h"

namespace game {

namespace {

bool inMemory(const TableState& s) {
  for (int i = 0; i < TableState::kMemory; ++i) {
    if (s.UsedSuit[i] == s.DrawnSuit && s.UsedRank[i] == s.DrawnRank) return true;
  }
  return false;
}

}  // namespace

bool drawCard(TableState& s, Random& random, const forms::Clock& clock,
              const std::function<bool()>& abandon) {
  do {
    random.seed(clock.secondsSinceMidnight());
    s.DrawnSuit = static_cast<int>(std::floor(random.next() * kSuits));
    s.DrawnRank = static_cast<int>(std::floor(random.next() * kRanks));
    if (abandon && abandon()) return false;
  } while (inMemory(s));
  // Callers raise CardsDrawn before drawing, so the first card goes to entry 0; a count outside 1
  // to 16 records nothing.
  const int entry = s.CardsDrawn - 1;
  if (entry >= 0 && entry < TableState::kMemory) {
    s.UsedSuit[entry] = s.DrawnSuit;
    s.UsedRank[entry] = s.DrawnRank;
  }
  return true;
}

}  // namespace game
