#pragma once

#include <array>

#include "game/int16.h"

namespace game {

// The whole state of the game, owned by the table window. Every variable starts at zero; the
// table's load gives the others their starting values.
struct TableState {
  static constexpr int kMemory = 16;

  Int16 DrawnSuit;
  Int16 DrawnRank;
  Int16 PlayerPoints;
  Int16 DealerPoints;
  Int16 NextCardLeft;
  Int16 CardsDrawn;
  Int16 DealerDraws;
  Int16 AnimStep;
  Int16 PlayerMoney;
  Int16 BankMoney;
  Int16 BackDesign;
  Int16 Stake;
  Int16 StakeStep;
  Int16 RoundNumber;
  // The used-card memory: entry i of both arrays is one card; -1 marks an empty entry.
  std::array<Int16, kMemory> UsedSuit{};
  std::array<Int16, kMemory> UsedRank{};
};

}  // namespace game
