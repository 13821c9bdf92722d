#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/card.h"
#include "platform/forms/twips.h"

namespace assets {

// Every picture built into the program, with the size it must decode at (for icons and
// pointers, the size of their largest image).
struct PictureFile {
  std::string_view name;
  int width;
  int height;
};

inline constexpr std::array<PictureFile, 21> kOtherPictures{{
    {"table-cloth.jpg", 772, 464},
    {"table-bands.jpg", 556, 277},
    {"table-painting.jpg", 640, 326},
    {"table-skyline.bmp", 792, 285},
    {"table.ico", 32, 32},
    {"hand.cur", 32, 32},
    {"title.bmp", 349, 250},
    {"title.ico", 32, 32},
    {"mouse.ico", 32, 32},
    {"prize.jpg", 482, 271},
    {"red-symbol.ico", 32, 32},
    {"battery.ico", 32, 32},
    {"shuttle.ico", 32, 32},
    {"farewell.jpg", 396, 245},
    {"watch.ico", 32, 32},
    {"prize-tall.jpg", 978, 1255},
    {"prize-wide.jpg", 1024, 768},
    {"big-prize.jpg", 640, 480},
    {"camera.ico", 32, 32},
    {"singer-lower.jpg", 270, 400},
    {"singer-upper.jpg", 270, 400},
}};

// In the game's order of ranks and suits.
inline constexpr std::array<std::string_view, game::kRanks> kRankNames{
    "ace", "jack", "queen", "king", "six", "seven", "eight", "nine", "ten"};
inline constexpr std::array<std::string_view, game::kSuits> kSuitNames{"diamonds", "hearts",
                                                                       "spades", "clubs"};
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
// The same in twips, as card pictures stand on the windows.
inline constexpr double kCardWidthTwips = kCardWidth * forms::kTwipsPerPixel;
inline constexpr double kCardHeightTwips = kCardHeight * forms::kTwipsPerPixel;

// By back design: pink, blue-violet, green, photographic.
inline constexpr std::array<std::string_view, game::kBackDesigns> kBackPictures{
    "back-pink.bmp", "back-blue-violet.bmp", "back-green.bmp", "back-photo.bmp"};

inline std::string cardPicture(int rank, int suit) {
  return "card-" + std::string(kRankNames.at(rank)) + "-" + std::string(kSuitNames.at(suit)) +
         ".bmp";
}

// A 24-bit BMP has no transparency, so a card picture holds this colour outside its rounded edge
// and the program shows the table there. The picture generator (tools/picturegen, cards.cpp)
// paints it and makes sure it appears nowhere inside a card.
struct KeyColour {
  int red, green, blue;
};
inline constexpr KeyColour kCardCornerKey{255, 0, 255};

inline bool isCardPicture(std::string_view name) {
  return (name.starts_with("card-") && name.ends_with(".bmp")) ||
         std::find(kBackPictures.begin(), kBackPictures.end(), name) != kBackPictures.end();
}

// The same drawing at twice the size, which screens of more than one pixel per point show in its
// place; bitmaps are PNG there. Icons and the pointer have none: they hold their own sizes.
inline std::string sharpCopy(std::string_view name) {
  const auto dot = std::min(name.rfind('.'), name.size());
  const std::string_view extension = name.substr(dot);
  return std::string(name.substr(0, dot)) + "@2x" +
         std::string(extension == ".bmp" ? ".png" : extension);
}

}  // namespace assets
