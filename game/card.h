#pragma once

#include <array>

namespace game {

// The order of ranks and suits everywhere: in the deck, the face arrays and the picture names.
inline constexpr int kAce = 0, kJack = 1, kQueen = 2, kKing = 3, kSix = 4, kTen = 8;
inline constexpr int kRanks = 9;  // ace, jack, queen, king, six, seven, eight, nine, ten
inline constexpr int kDiamonds = 0, kHearts = 1, kSpades = 2, kClubs = 3;
inline constexpr int kSuits = 4;

// Points by rank index; an ace always scores 11.
inline constexpr std::array<int, kRanks> kPoints{11, 2, 3, 4, 6, 7, 8, 9, 10};

// Slots 0 to 6 of a back design are the fan, slot 7 the deck picture.
inline constexpr int kBackSlots = 8;
inline constexpr int kDeckSlot = 7;
// Back designs, by the value the table keeps: pink, blue-violet, green, photographic.
inline constexpr int kBackDesigns = 4;

struct Card {
  int suit = 0;
  int rank = 0;

  friend constexpr bool operator==(const Card&, const Card&) = default;
};

}  // namespace game
