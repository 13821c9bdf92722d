#pragma once

namespace game {

// Where the cards stand on the table window, in twips.
inline constexpr int kPlayersRow = 1920;
inline constexpr int kDealersRow = 360;
inline constexpr int kCardStep = 1080;  // from one card of a hand to the next
inline constexpr int kBeforeFirstCard = -720;  // a hand's first card lands one step on from here
inline constexpr int kOpenCardLeft = 8000;
inline constexpr int kOpenCardTop = 1200;

}  // namespace game
