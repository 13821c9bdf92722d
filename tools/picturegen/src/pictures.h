#pragma once

#include <QImage>

namespace picturegen {

enum class Suit { Diamonds, Hearts, Spades, Clubs };
enum class Rank { Ace, Jack, Queen, King, Six, Seven, Eight, Nine, Ten };
enum class BackDesign { Pink, BlueViolet, Green, Photo };
enum class SingerPose { HandAtHead, HandAtNeck };

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

QImage drawCardFace(Rank rank, Suit suit);
QImage drawCardBack(BackDesign design);
// A card whose corners are clear rather than the key colour, to draw it into other pictures.
QImage cardWithClearCorners(const QImage& card);

QImage drawTableCloth();
QImage drawTableBands();
QImage drawTablePainting();
QImage drawTableSkyline();
QImage drawTitle();

QImage drawPrize();
QImage drawPrizeTall();
QImage drawPrizeWide();
QImage drawBigPrize();
QImage drawFarewell();
QImage drawSinger(SingerPose pose);

// Icons come back with alpha; the icon writer turns it into the AND mask.
QImage drawRevolverIcon(int size);
QImage drawArrowsIcon();
QImage drawMouseIcon();
QImage drawRedSymbolIcon();
QImage drawBatteryIcon();
QImage drawShuttleIcon();
QImage drawCameraIcon();
QImage drawWatchIcon(int size);
QImage drawHandCursor();

} // namespace picturegen
