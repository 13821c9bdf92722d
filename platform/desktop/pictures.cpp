#include "platform/desktop/pictures.h"

#include <QBitmap>
#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "assets/picture_list.h"

namespace desktop {

namespace {

// Qt reads icons but not cursors. A cursor file differs from an icon file only in its type
// field and in carrying the hot spot where an icon has planes and bit count.
QByteArray cursorAsIcon(QByteArray data, QPoint* hotSpot) {
  if (data.size() < 22) return data;
  auto u16 = [&data](int at) {
    return static_cast<int>(static_cast<unsigned char>(data[at]) |
                            (static_cast<unsigned char>(data[at + 1]) << 8));
  };
  if (u16(2) != 2) return data;
  *hotSpot = QPoint(u16(10), u16(12));
  data[2] = 1;
  data[10] = 1;  // planes
  data[11] = 0;
  data[12] = 0;  // bit count: taken from the bitmap itself
  data[13] = 0;
  return data;
}

}  // namespace

Pictures& Pictures::instance() {
  static Pictures pictures;
  return pictures;
}

QString Pictures::resourcePath(const std::string& name) {
  return QStringLiteral(":/pictures/") + QString::fromStdString(name);
}

QPixmap Pictures::load(const std::string& name, const std::string& file, int ratio) {
  QImageReader reader(resourcePath(file));
  QImage image = reader.read();
  if (image.isNull()) return {};
  image.setDevicePixelRatio(ratio);
  QPixmap pixmap = QPixmap::fromImage(image);
  if (assets::isCardPicture(name)) {
    const auto& key = assets::kCardCornerKey;
    pixmap.setMask(QBitmap::fromImage(
        image.createMaskFromColor(qRgb(key.red, key.green, key.blue), Qt::MaskInColor)));
  }
  return pixmap;
}

const QPixmap& Pictures::pixmap(const std::string& name, qreal devicePixelRatio) {
  // Even at 1.25 or 1.5 the double-size copy scaled down looks better than the picture scaled up.
  const bool sharp = devicePixelRatio > 1;
  const std::string key = sharp ? assets::sharpCopy(name) : name;
  auto it = pixmaps_.find(key);
  if (it == pixmaps_.end()) {
    QPixmap pixmap = load(name, key, sharp ? 2 : 1);
    if (pixmap.isNull() && sharp) pixmap = this->pixmap(name);
    it = pixmaps_.emplace(key, pixmap).first;
  }
  return it->second;
}

const QIcon& Pictures::icon(const std::string& name) {
  auto it = icons_.find(name);
  if (it == icons_.end()) {
    QIcon icon;
    QImageReader reader(resourcePath(name));
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
      if (i > 0 && !reader.jumpToImage(i)) break;
      QImage image = reader.read();
      if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    it = icons_.emplace(name, icon).first;
  }
  return it->second;
}

const QCursor& Pictures::cursor(const std::string& name) {
  auto it = cursors_.find(name);
  if (it == cursors_.end()) {
    QFile file(resourcePath(name));
    QCursor cursor;
    if (file.open(QIODevice::ReadOnly)) {
      QPoint hotSpot(-1, -1);
      QByteArray data = cursorAsIcon(file.readAll(), &hotSpot);
      QBuffer buffer(&data);
      QImageReader reader(&buffer, "ico");
      // The 32 x 32 image when there are several.
      QImage best;
      for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (best.isNull() || image.width() == 32) best = image;
      }
      if (!best.isNull()) {
        if (hotSpot.x() < 0) hotSpot = QPoint(best.width() / 2, best.height() / 2);
        cursor = QCursor(QPixmap::fromImage(best), hotSpot.x(), hotSpot.y());
      }
    }
    it = cursors_.emplace(name, cursor).first;
  }
  return it->second;
}

}  // namespace desktop
