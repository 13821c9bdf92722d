/*
 * Checks the pictures built into the program's ":/pictures/" resources: each file is there and
 * decodes at its listed size and format, and the 36 card faces are 24-bit and all differ in their
 * pixels. Through desktop::Pictures it also checks that cards and card backs turn clear only in
 * one shared set of corner pixels, that cursors keep their hot spot, and that a ratio above one
 * gets the double-size copy. Tests that draw pixmaps or cursors build a QApplication first; the
 * first two tests read the resources directly.
 */
#include "platform/desktop/pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <set>
#include <vector>

#include "assets/picture_list.h"

namespace {

QString resource(std::string_view name) {
  // The length is passed explicitly because a string_view need not end in a null.
  return QStringLiteral(":/pictures/") + QString::fromUtf8(name.data(), name.size());
}

// The largest image of the file (icons hold several).
QSize decodedSize(std::string_view name) {
  QImageReader reader(resource(name));
  QSize largest;
  // At least one pass is made even when imageCount() reports 0, so a single-image file is still
  // read; a failed jump ends the scan early.
  for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    // Keeps the widest image, so an icon holding 16 and 32 pixel images gives 32 by 32.
    if (image.width() > largest.width()) largest = image.size();
  }
  return largest;
}

QByteArray bytes(std::string_view name) {
  QFile file(resource(name));
  // A resource that cannot be opened yields an empty array, which the size checks below then
  // reject.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches the whole file for the JPEG start-of-frame marker of progressive coding, not just the
// headers.
bool isProgressiveJpeg(const QByteArray& data) { return data.contains("\xFF\xC2"); }

TEST(Pictures, EveryCardFaceIsItsOwn24BitPicture) {
  std::set<QByteArray> faces;
  for (int rank = 0; rank < 9; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      const std::string name = assets::cardPicture(rank, suit);
      SCOPED_TRACE(name);
      const QByteArray data = bytes(name);
      // A BMP has a 14-byte file header plus a 40-byte info header, 54 bytes, before any pixels;
      // the bit count sits at offset 28.
      ASSERT_GT(data.size(), 54);
      EXPECT_EQ(data[28], 24);  // bits per pixel
      QImage image(resource(name));
      EXPECT_EQ(image.size(), QSize(assets::kCardWidth, assets::kCardHeight));
      // The decoded pixels are hashed rather than the file bytes, so two files with the same art
      // but different headers still count once.
      faces.insert(QCryptographicHash::hash(
          QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()),
                                  image.sizeInBytes()),
          QCryptographicHash::Sha1));
    }
  }
  // 9 ranks times 4 suits give 36, so any repeated face leaves fewer hashes.
  EXPECT_EQ(faces.size(), 36u);
}

TEST(Pictures, EveryOtherPictureDecodesAtItsSizeInItsFormat) {
  std::vector<assets::PictureFile> all(assets::kOtherPictures.begin(),
                                       assets::kOtherPictures.end());
  // Card backs are not in the other-pictures list and are added at 71 by 96.
  for (auto back : assets::kBackPictures) all.push_back({back, 71, 96});
  const std::set<std::string_view> progressive{"farewell.jpg", "big-prize.jpg", "singer-upper.jpg"};
  for (const auto& p : all) {
    SCOPED_TRACE(std::string(p.name));
    const QByteArray data = bytes(p.name);
    ASSERT_FALSE(data.isEmpty());
    // Cursor files are checked only for being present; the cursor test below reads them.
    if (p.name.ends_with(".cur")) continue;  // Qt reads it through the pointer below
    EXPECT_EQ(decodedSize(p.name), QSize(p.width, p.height));
    if (p.name.ends_with(".bmp")) {
      EXPECT_EQ(data[28], 24);
    }
    if (p.name.ends_with(".jpg")) {
      EXPECT_EQ(isProgressiveJpeg(data), progressive.count(p.name) > 0);
    }
  }
}

// Every card's outline is the same, so every card clears the same few pixels of its corners and
// none anywhere else: a key colour leaking into the art would punch holes in it.
TEST(Pictures, CardsAreClearInTheirRoundedCornersOnly) {
  int argc = 1;
  char name[] = "pictures_test";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);
  std::vector<std::string> cards(assets::kBackPictures.begin(), assets::kBackPictures.end());
  for (int rank = 0; rank < 9; ++rank) {
    for (int suit = 0; suit < 4; ++suit) cards.push_back(assets::cardPicture(rank, suit));
  }
  const int right = assets::kCardWidth - 1;
  const int bottom = assets::kCardHeight - 1;
  const auto nearCorner = [&](int x, int y) {
    // True only within 4 pixels of both a side and the top or bottom, e.g. (3, bottom - 1) but not
    // (3, 10).
    return (x < 4 || x > right - 4) && (y < 4 || y > bottom - 4);
  };
  std::set<std::pair<int, int>> firstClear;
  for (const std::string& card : cards) {
    SCOPED_TRACE(card);
    const QImage image = desktop::Pictures::instance().pixmap(card).toImage();
    ASSERT_EQ(image.size(), QSize(assets::kCardWidth, assets::kCardHeight));
    std::set<std::pair<int, int>> clear;
    for (int y = 0; y <= bottom; ++y) {
      for (int x = 0; x <= right; ++x) {
        if (qAlpha(image.pixel(x, y)) == 0) clear.insert({x, y});
      }
    }
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
      EXPECT_TRUE(clear.count({x, y})) << x << "," << y;
    }
    for (const auto& [x, y] : clear) EXPECT_TRUE(nearCorner(x, y)) << x << "," << y;
    // The first card's clear pixels become the pattern every later card must match exactly.
    if (firstClear.empty()) firstClear = clear;
    EXPECT_EQ(clear, firstClear);
  }
  const QImage title = desktop::Pictures::instance().pixmap("title.bmp").toImage();
  // A picture that is not a card keeps no alpha channel.
  EXPECT_FALSE(title.hasAlphaChannel());
}

TEST(Pictures, ThePointingHandPointsWithItsFingerTip) {
  int argc = 1;
  char name[] = "pictures_test";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);
  const QCursor& hand = desktop::Pictures::instance().cursor("hand.cur");
  EXPECT_EQ(hand.hotSpot(), QPoint(5, 2));
  EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
  const QCursor& watch = desktop::Pictures::instance().cursor("watch.ico");
  EXPECT_EQ(watch.pixmap().size(), QSize(32, 32));
}

// A high-DPI screen draws every picture from its double-size copy, at the picture's own size in
// points; a card's copy is clear in its corners as the card is. Icons have no copy and fall back.
TEST(Pictures, AScreenOfTwoPixelsPerPointGetsTheDoubleSizeCopyAtTheSameSize) {
  int argc = 1;
  char name[] = "pictures_test";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);
  std::vector<std::pair<std::string, QSize>> all;
  for (const auto& p : assets::kOtherPictures) {
    if (p.name.ends_with(".jpg") || p.name.ends_with(".bmp")) {
      all.push_back({std::string(p.name), QSize(p.width, p.height)});
    }
  }
  const QSize card(assets::kCardWidth, assets::kCardHeight);
  for (auto back : assets::kBackPictures) all.push_back({std::string(back), card});
  for (int rank = 0; rank < 9; ++rank) {
    for (int suit = 0; suit < 4; ++suit) all.push_back({assets::cardPicture(rank, suit), card});
  }

  auto& pictures = desktop::Pictures::instance();
  for (const auto& [picture, listed] : all) {
    SCOPED_TRACE(picture);
    const QPixmap& plain = pictures.pixmap(picture, 1);
    const QPixmap& sharp = pictures.pixmap(picture, 2);
    EXPECT_EQ(plain.size(), listed);
    EXPECT_EQ(plain.devicePixelRatio(), 1);
    EXPECT_EQ(sharp.size(), listed * 2);
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), listed);
    // A ratio of 1.5 returns the very same object as ratio 2.
    EXPECT_EQ(&pictures.pixmap(picture, 1.5), &sharp);
    if (assets::isCardPicture(picture)) {
      const QImage image = sharp.toImage();
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
      EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
      EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
  }
  // Icons have no double-size copy, so both ratios return the same pixmap, as the matching cache
  // keys show.
  const QPixmap& icon = pictures.pixmap("table.ico", 2);
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(icon.cacheKey(), pictures.pixmap("table.ico", 1).cacheKey());
}

}  // namespace
