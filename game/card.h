#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr int kSuits = 4;  // 0 diamonds, 1 hearts, 2 spades, 3 clubs
inline constexpr int kRanks = 9;  // 0 ace, 1 jack, 2 queen, 3 king, 4 six ... 8 ten

// Points by rank index; an ace always scores 11.
inline constexpr std::array<int, kRanks> kPoints{11, 2, 3, 4, 6, 7, 8, 9, 10};

// Each rank's face-picture array on the table; the element index is the suit.
inline constexpr std::array<std::string_view, kRanks> kFaceArrays{
    "Image1", "Image2", "Image3", "Image5", "Image6", "Image12", "Image13", "Image15", "Image16"};

// Each back design's picture array: slots 0 to 6 are the fan, slot 7 the deck picture.
inline constexpr std::array<std::string_view, 4> kBackArrays{"Image7", "Image10", "Image8",
                                                             "Image14"};
inline constexpr int kBackSlots = 8;
inline constexpr int kDeckSlot = 7;

struct Card {
  int suit = 0;
  int rank = 0;

  constexpr int points() const { return kPoints[rank]; }
  friend constexpr bool operator==(const Card&, const Card&) = default;
};

}  // namespace game
