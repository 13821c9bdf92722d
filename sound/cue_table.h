#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sound {

// A cue device of the table (MMControl<number>) and its file.
struct Cue {
  int number;
  std::string_view file;
};

// The table's cue devices and their files, in the order the table opens them at load.
inline constexpr std::array<Cue, 10> kCues{{
    {1, "1.wav"},    // a card
    {7, "6.wav"},    // a new round; the table becomes active
    {4, "3.wav"},    // the dealer stands on 21
    {5, "5.wav"},    // the dealer busts
    {6, "8.wav"},    // the player busts
    {8, "7.wav"},    // the player wins on points
    {9, "9.wav"},    // equal points
    {10, "10.wav"},  // six cards
    {11, "11.wav"},  // the bank wins on points
    {12, "12.wav"},  // two aces
}};

// The melodies.
inline constexpr std::string_view kTitleMelody = "0.mid";
inline constexpr std::string_view kTableMelody = "1.mid";  // the music as the table opens
inline constexpr std::string_view kSecondMelody = "2.mid";
inline constexpr std::string_view kThirdMelody = "3.mid";  // also after the dealer's twenty-one
inline constexpr std::string_view kPrizeMelody = "4.mid";
inline constexpr std::string_view kFarewellMelody = "5.mid";
inline constexpr std::string_view kFurtherPrizeMelody = "6.mid";
inline constexpr std::string_view kDealersMelody = "7.mid";
inline constexpr std::array<std::string_view, 8> kMelodies{
    kTitleMelody,    kTableMelody,        kSecondMelody,       kThirdMelody,
    kPrizeMelody,    kFarewellMelody,     kFurtherPrizeMelody, kDealersMelody};

// Every sound and melody the game opens, by the bare name it looks for in the working directory.
inline constexpr auto kMediaFiles = [] {
  std::array<std::string_view, kCues.size() + kMelodies.size()> all{};
  std::size_t n = 0;
  for (const Cue& cue : kCues) all[n++] = cue.file;
  for (std::string_view melody : kMelodies) all[n++] = melody;
  return all;
}();

}  // namespace sound
