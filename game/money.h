#pragma once

namespace game {

// The money rules, in the game's units.
inline constexpr int kStartingMoney = 100;  // the player's and the bank's
inline constexpr int kStartingStake = 10;
inline constexpr int kStakeStep = 10;
inline constexpr int kHighestStake = 1000;
inline constexpr int kRuin = -999;            // below this, "Begin" ends the game
inline constexpr int kPrize = 1000;           // from here "Advantage" is offered
inline constexpr int kBigPrize = 5000;        // from here the prize is the big one
inline constexpr int kRichEnoughToLeave = 100;  // "Homeward" just ends the game

}  // namespace game
