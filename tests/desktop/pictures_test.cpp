#include "platform/desktop/pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <set>

#include "assets/picture_list.h"

namespace {

QString resource(std::string_view name) {
  return QStringLiteral(":/pictures/") + QString::fromUtf8(name.data(), name.size());
}

// The largest image of the file (icons hold several).
QSize decodedSize(std::string_view name) {
  QImageReader reader(resource(name));
  QSize largest;
  for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (image.width() > largest.width()) largest = image.size();
  }
  return largest;
}

QByteArray bytes(std::string_view name) {
  QFile file(resource(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isProgressiveJpeg(const QByteArray& data) { return data.contains("\xFF\xC2"); }

TEST(Pictures, EveryCardFaceIsItsOwn24BitPicture) {
  std::set<QByteArray> faces;
  for (int rank = 0; rank < 9; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      const std::string name = assets::cardPicture(rank, suit);
      SCOPED_TRACE(name);
      const QByteArray data = bytes(name);
      ASSERT_GT(data.size(), 54);
      EXPECT_EQ(data[28], 24);  // bits per pixel
      QImage image(resource(name));
      EXPECT_EQ(image.size(), QSize(assets::kCardWidth, assets::kCardHeight));
      faces.insert(QCryptographicHash::hash(
          QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()),
                                  image.sizeInBytes()),
          QCryptographicHash::Sha1));
    }
  }
  EXPECT_EQ(faces.size(), 36u);
}

TEST(Pictures, EveryOtherPictureDecodesAtItsSizeInItsFormat) {
  std::vector<assets::PictureFile> all(assets::kOtherPictures.begin(),
                                       assets::kOtherPictures.end());
  for (auto back : assets::kBackPictures) all.push_back({back, 71, 96});
  const std::set<std::string_view> progressive{"farewell.jpg", "big-prize.jpg", "singer-upper.jpg"};
  for (const auto& p : all) {
    SCOPED_TRACE(std::string(p.name));
    const QByteArray data = bytes(p.name);
    ASSERT_FALSE(data.isEmpty());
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

}  // namespace
