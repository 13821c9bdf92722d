#pragma once

#include <array>
#include <string_view>

namespace sound {

struct Cue {
  std::string_view device;
  std::string_view file;
};

// The table's cue devices and their files, in the order the table opens them at load.
inline constexpr std::array<Cue, 10> kCues{{
    {"MMControl1", "1.wav"},    // a card
    {"MMControl7", "6.wav"},    // a new round; the table becomes active
    {"MMControl4", "3.wav"},    // the dealer stands on 21
    {"MMControl5", "5.wav"},    // the dealer busts
    {"MMControl6", "8.wav"},    // the player busts
    {"MMControl8", "7.wav"},    // the player wins on points
    {"MMControl9", "9.wav"},    // equal points
    {"MMControl10", "10.wav"},  // six cards
    {"MMControl11", "11.wav"},  // the bank wins on points
    {"MMControl12", "12.wav"},  // two aces
}};

}  // namespace sound
