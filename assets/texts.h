#pragma once

#include <array>
#include <string>

#include "game/card.h"

namespace assets {

// The languages the game speaks, in the order of every text's columns.
enum class Language { English, Russian };
inline constexpr int kLanguages = 2;

// One text in every language.
struct Text {
  std::array<const char*, kLanguages> in;
  constexpr const char* operator()(Language language) const {
    return in[static_cast<std::size_t>(language)];
  }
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

// Cards as a screen reader names them ("ace of hearts", "туз червей"), in the game's order of
// ranks and suits.
inline constexpr std::array<Text, game::kRanks> kRanksSaid{{
    {{"ace", "туз"}},
    {{"jack", "валет"}},
    {{"queen", "дама"}},
    {{"king", "король"}},
    {{"six", "шестёрка"}},
    {{"seven", "семёрка"}},
    {{"eight", "восьмёрка"}},
    {{"nine", "девятка"}},
    {{"ten", "десятка"}},
}};
inline constexpr std::array<Text, game::kSuits> kSuitsSaid{{
    {{"diamonds", "бубён"}},
    {{"hearts", "червей"}},
    {{"spades", "пик"}},
    {{"clubs", "треф"}},
}};
inline constexpr Text kRankBeforeSuit{{" of ", " "}};

inline std::string cardName(int rank, int suit, Language language) {
  return std::string(kRanksSaid.at(rank)(language)) + kRankBeforeSuit(language) +
         kSuitsSaid.at(suit)(language);
}

// The table window. Its title is the game's name and a run of spaces, then the author contact.
inline constexpr Text kTableTitle{{"Blackjack", "Двадцать одно"}};
inline constexpr std::array<int, kLanguages> kTableTitleRun{55, 42};
// The menu.
inline constexpr Text kSee{{"See", "Посмотри"}};
inline constexpr Text kLanguageMenu{{"Language", "Язык"}};
inline constexpr Text kAbout{{"On program", "О программе"}};
inline constexpr Text kHomeward{{"Homeward", "Домой"}};
inline constexpr Text kMusic{{"Music", "Мелодии"}};
inline constexpr Text kSound{{"Sound", "Звук"}};
inline constexpr Text kTableMenu{{"Table", "Стол"}};
inline constexpr Text kCardBacks{{"Shirt for card", "Рубашка"}};
inline constexpr Text kOff{{"Off", "Выкл"}};
inline constexpr Text kOn{{"On", "Вкл"}};
// The buttons.
inline constexpr Text kGive{{"Give", "Давай"}};
inline constexpr Text kBeEnough{{"Be enough", "Хватит"}};
inline constexpr Text kBegin{{"Begin", "Сдать"}};
inline constexpr Text kBelow{{"Below", "Ниже"}};
inline constexpr Text kUpwards{{"Upwards", "Выше"}};
inline constexpr Text kAdvantage{{"Advantage", "Получи"}};
// What a screen reader says of the table's labels and pictures.
inline constexpr Text kBanksPoints{{"Bank's points", "Очки банка"}};
inline constexpr Text kYourPoints{{"Your points", "Ваши очки"}};
inline constexpr Text kBank{{"Bank", "Банк"}};
inline constexpr Text kYourMoney{{"Your money", "Ваши деньги"}};
inline constexpr Text kStake{{"Stake", "Ставка"}};
inline constexpr Text kCardFaceDown{{"card face down", "карта рубашкой вверх"}};
inline constexpr Text kTableSurface{{"table", "стол"}};

}  // namespace assets
