#pragma once

#include <array>

namespace game {

inline constexpr int kSuits = 4;  // 0 diamonds, 1 hearts, 2 spades, 3 clubs
inline constexpr int kRanks = 9;  // 0 ace, 1 jack, 2 queen, 3 king, 4 six ... 8 ten

// Points by rank index; an ace always scores 11.
inline constexpr std::array<int, kRanks> kPoints{11, 2, 3, 4, 6, 7, 8, 9, 10};

// Slots 0 to 6 of a back design are the fan, slot 7 the deck picture.
inline constexpr int kBackSlots = 8;
inline constexpr int kDeckSlot = 7;

struct Card {
  int suit = 0;
  int rank = 0;

  friend constexpr bool operator==(const Card&, const Card&) = default;
};

}  // namespace game
