/*
 * Encodes images into byte arrays in five formats (BMP, JPEG, PNG, icon and cursor) and writes
 * byte arrays to disk. BMP, icon and cursor data are built by hand from little-endian fields
 * written by put16 and put32. rowStride pads each row to four bytes, and putInfoHeader writes the
 * 40-byte bitmap header that these formats share. JPEG and PNG go through Qt's QImageWriter into a
 * buffer in memory. Icons and cursors take one path: encodeIconFile checks each image,
 * iconImageData turns it into a palette-indexed XOR bitmap plus a one-bit AND mask, and
 * iconDirectory puts the directory in front of those blobs. Failures throw std::runtime_error.
 */
#include "imageio.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <stdexcept>

namespace picturegen {

namespace {

constexpr int kJpegQuality = 90;
constexpr int kDotsPerMeter = 3780; // 96 dpi, stated so nothing depends on the screen

// Writes the low 16 bits, least significant byte first; any higher bits are dropped.
void put16(QByteArray& out, quint32 value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

int rowStride(int width, int bitsPerPixel)
{
    // Rounds a row's bit count up to whole 32-bit words, then returns bytes. Five pixels at 4 bits
    // are 20 bits, and (20 + 31) / 32 = 1 word, so 4 bytes. Three pixels at 24 bits are 72 bits,
    // and 103 / 32 = 3 words, so 12 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void putInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel, int imageSize,
                   int dotsPerMeter)
{
    // Size 40 selects the BITMAPINFOHEADER layout, and the fields follow its order. The zero
    // colours-used count means the full palette for the depth.
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint32(bitsPerPixel));
    put32(out, 0); // no compression
    put32(out, quint32(imageSize));
    put32(out, quint32(dotsPerMeter));
    put32(out, quint32(dotsPerMeter));
    put32(out, 0);
    put32(out, 0);
}

QByteArray iconImageData(const QImage& source, int bitsPerPixel)
{
    // Converting to ARGB32 lets pixel() report alpha for the mask test, whatever the source format
    // was.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb>& palette = paletteForDepth(bitsPerPixel);
    const int width = image.width();
    const int height = image.height();
    const int xorStride = rowStride(width, bitsPerPixel);
    const int andStride = rowStride(width, 1);

    QByteArray out;
    // An icon's header counts the XOR and AND bitmaps together, hence the doubled height.
    putInfoHeader(out, width, height * 2, bitsPerPixel, (xorStride + andStride) * height, 0);
    // Palette entries follow the header as blue, green, red and a zero byte. paletteForDepth
    // supplies 2, 16 or 256 entries, matching the depth.
    for (QRgb colour : palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }

    // Both bitmaps start zeroed, so each pixel only ORs its bits in, and the row padding stays
    // zero.
    QByteArray xorBits(xorStride * height, 0);
    QByteArray andBits(andStride * height, 0);
    for (int y = 0; y < height; ++y) {
        const int row = height - 1 - y; // bitmaps run bottom-up
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            int index = 0;
            // A pixel below half alpha sets its AND bit, most significant bit first, and keeps
            // index 0 in the XOR bitmap. An opaque pixel gets the nearest palette index.
            if (qAlpha(pixel) < 128) {
                andBits[row * andStride + x / 8] =
                    char(andBits[row * andStride + x / 8] | (0x80 >> (x % 8)));
            } else {
                index = nearestColour(pixel, palette);
            }
            const int bit = x * bitsPerPixel;
            // Pixels pack from the top bit down. At 4 bits, x = 0 gives shift 4 and x = 1 gives
            // shift 0 in the same byte. At 1 bit, x = 3 gives shift 4, the same bit the AND mask
            // sets for that pixel.
            const int shift = 8 - bitsPerPixel - bit % 8;
            char& byte = xorBits[row * xorStride + bit / 8];
            byte = char(byte | (index << shift));
        }
    }
    out.append(xorBits);
    out.append(andBits);
    return out;
}

QByteArray iconDirectory(int type, const std::vector<IconImage>& images,
                         const std::vector<QByteArray>& data, QPoint hotSpot)
{
    QByteArray out;
    put16(out, 0);
    put16(out, quint32(type));
    put16(out, quint32(images.size()));
    // Image data begins after the 6-byte header and one 16-byte entry per image. With two images
    // the first blob sits at offset 38.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const IconImage& icon = images[i];
        // 1 bit gives 2 colours and 4 bits give 16. 256 does not fit in a byte, so 8 bits writes
        // 0.
        const int colours = icon.bitsPerPixel >= 8 ? 0 : 1 << icon.bitsPerPixel;
        out.append(char(icon.image.width() & 0xff));
        out.append(char(icon.image.height() & 0xff));
        out.append(char(colours));
        out.append(char(0));
        if (type == 2) {
            // Cursors reuse the planes and depth fields for the hot spot.
            put16(out, quint32(hotSpot.x()));
            put16(out, quint32(hotSpot.y()));
        } else {
            put16(out, 1);
            put16(out, quint32(icon.bitsPerPixel));
        }
        // Sizes and offsets come from the blobs in the same order in which they are appended
        // below, so each entry points at its own data.
        put32(out, quint32(data[i].size()));
        put32(out, offset);
        offset += quint32(data[i].size());
    }
    for (const QByteArray& bytes : data)
        out.append(bytes);
    return out;
}

QByteArray encodeIconFile(int type, const std::vector<IconImage>& images, QPoint hotSpot)
{
    std::vector<QByteArray> data;
    for (const IconImage& icon : images) {
        const int bpp = icon.bitsPerPixel;
        if (bpp != 1 && bpp != 4 && bpp != 8)
            throw std::runtime_error("icon depth must be 1, 4 or 8 bits");
        // A null image would give empty bitmaps, so it is rejected together with oversize ones.
        // The 255 limit also keeps the directory's size bytes exact.
        if (icon.image.width() > 255 || icon.image.height() > 255 || icon.image.isNull())
            throw std::runtime_error("icon image must be 1 to 255 pixels wide and high");
        data.push_back(iconImageData(icon.image, bpp));
    }
    return iconDirectory(type, images, data, hotSpot);
}

QList<QRgb> buildPalette256()
{
    // The 16 VGA colours come first, so indices 0 to 15 match the 4-bit palette. Then follow 216
    // cube colours at levels 0, 51, up to 255, and 24 greys from 8 to 238: 256 entries.
    QList<QRgb> palette = vgaPalette();
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.append(qRgb(r * 51, g * 51, b * 51));
    for (int i = 0; i < 24; ++i) {
        const int level = 8 + i * 10;
        palette.append(qRgb(level, level, level));
    }
    return palette;
}

} // namespace

const QList<QRgb>& vgaPalette()
{
    static const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

const QList<QRgb>& fixedPalette256()
{
    static const QList<QRgb> palette = buildPalette256();
    return palette;
}

const QList<QRgb>& paletteForDepth(int bitsPerPixel)
{
    static const QList<QRgb> monochrome = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    switch (bitsPerPixel) {
    case 1:
        return monochrome;
    case 4:
        return vgaPalette();
    case 8:
        return fixedPalette256();
    default:
        // Only depths 1, 4 and 8 have a palette; any other depth throws.
        throw std::runtime_error("no palette for this depth");
    }
}

int nearestColour(QRgb colour, const QList<QRgb>& palette)
{
    // Weighted like the eye: green differences matter most, blue least.
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const long dr = qRed(colour) - qRed(palette[i]);
        const long dg = qGreen(colour) - qGreen(palette[i]);
        const long db = qBlue(colour) - qBlue(palette[i]);
        // With these weights, red (255, 0, 0) against black gives 3 × 255 × 255 = 195075. The
        // strict less-than keeps the lowest index on ties.
        const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

QByteArray encodeBmp24(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int stride = rowStride(image.width(), 24);
    const int imageSize = stride * image.height();
    QByteArray out;
    out.append("BM");
    // The 14-byte file header holds the total size, a zero for both reserved fields, and the pixel
    // offset 54, which lies after both headers.
    put32(out, quint32(14 + 40 + imageSize));
    put32(out, 0);
    put32(out, 14 + 40);
    putInfoHeader(out, image.width(), image.height(), 24, imageSize, kDotsPerMeter);
    // Rows are written bottom-up and zero-padded to the stride. A 3-pixel row carries 9 colour
    // bytes and 3 pad bytes.
    for (int y = image.height() - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(stride, 0);
        for (int x = 0; x < image.width(); ++x) {
            row[3 * x] = char(qBlue(line[x]));
            row[3 * x + 1] = char(qGreen(line[x]));
            row[3 * x + 2] = char(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

QByteArray encodeJpeg(const QImage& source, bool progressive)
{
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    // A fixed resolution keeps the output independent of the source image's stored resolution.
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        throw std::runtime_error("JPEG encoding failed: " + writer.errorString().toStdString());
    return out;
}

QByteArray encodePng(const QImage& source)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // ARGB32 keeps alpha, so transparent pixels stay transparent in the PNG.
    if (!writer.write(source.convertToFormat(QImage::Format_ARGB32)))
        throw std::runtime_error("PNG encoding failed: " + writer.errorString().toStdString());
    return out;
}

QByteArray encodeIco(const std::vector<IconImage>& images)
{
    // Type 1 marks an icon file. The hot spot is read only for type 2, so an empty point is
    // passed.
    return encodeIconFile(1, images, QPoint());
}

QByteArray encodeCur(const QImage& image, QPoint hotSpot)
{
    // Type 2 marks a cursor. Its single 1-bit image passes the same checks as icon images, and
    // hotSpot fills the entry's planes and depth fields.
    return encodeIconFile(2, {IconImage{image, 1}}, hotSpot);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate drops old contents. A write that returns fewer bytes than given fails the same way
    // as a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace picturegen
