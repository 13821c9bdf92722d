#pragma once

#include <array>
#include <string>

#include "assets/picture_list.h"
#include "game/card.h"

namespace assets {

// The languages the game speaks, in the order of every text's columns.
enum class Language { English, Russian };
inline constexpr int kLanguages = 2;

// One text in every language.
struct Text {
  std::array<const char*, kLanguages> in;
  const char* operator()(Language language) const { return in[static_cast<int>(language)]; }
};

// The windows around the table, as a screen reader names them and what is on view in them.
inline constexpr Text kTitleName{{"Twenty-One", "Двадцать одно"}};
inline constexpr Text kPrizeCaption{{"Prize", "Приз"}};
inline constexpr Text kPrizePictureName{{"prize picture", "призовая картинка"}};
inline constexpr Text kFarewellName{{"Farewell", "Прощание"}};
inline constexpr Text kWatchName{{"watch", "часы"}};
inline constexpr Text kFullPrizeName{{"Prize picture", "Призовая картинка"}};
inline constexpr Text kBigPrizeName{{"Big prize", "Большой приз"}};
inline constexpr Text kDealersName{{"The dealer's twenty-one", "Двадцать одно у банка"}};
inline constexpr Text kSingerName{{"singer", "певица"}};

// In the game's order of ranks and suits.
inline constexpr std::array<const char*, game::kRanks> kRussianRanks{
    "туз", "валет", "дама", "король", "шестёрка", "семёрка", "восьмёрка", "девятка", "десятка"};
inline constexpr std::array<const char*, game::kSuits> kRussianSuits{"бубён", "червей", "пик",
                                                                     "треф"};

// "ace of hearts", "туз червей": a card as a screen reader names it.
inline std::string cardName(int rank, int suit, Language language) {
  if (language == Language::English) return cardName(rank, suit);
  return std::string(kRussianRanks.at(rank)) + " " + kRussianSuits.at(suit);
}

}  // namespace assets
