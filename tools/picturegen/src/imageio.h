#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <vector>

namespace picturegen {

// One image inside an icon file. Pixels with alpha below half go to the AND mask and so show
// whatever lies beneath; the rest are matched to the nearest colour of the palette for the depth.
struct IconImage {
    QImage image;
    int bitsPerPixel = 4; // 1, 4 or 8
};

// The classic VGA colours, in the order Windows icons have always used them.
const QList<QRgb>& vgaPalette();
// VGA 16, then a 6x6x6 colour cube, then 24 greys: 256 colours that need no per-image tuning.
const QList<QRgb>& fixedPalette256();
const QList<QRgb>& paletteForDepth(int bitsPerPixel);

int nearestColour(QRgb colour, const QList<QRgb>& palette);

QByteArray encodeBmp24(const QImage& image);
QByteArray encodeJpeg(const QImage& image, bool progressive);
QByteArray encodePng(const QImage& image);
QByteArray encodeIco(const std::vector<IconImage>& images);
// A cursor is always monochrome here: the only cursor we ship is the classic black-and-white hand.
QByteArray encodeCur(const QImage& image, QPoint hotSpot);

void writeFile(const QString& path, const QByteArray& bytes);

} // namespace picturegen
