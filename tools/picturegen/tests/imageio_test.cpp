// Checks the hand-written encoders by reading their output back with Qt's own decoders and by
// looking at the header fields other programs rely on.

#include "imageio.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

using namespace picturegen;

namespace {

// Counters shared by every test; main prints them and turns any failure into a non-zero exit code.
int passed = 0;
int failed = 0;

void check(bool condition, const std::string& what)
{
    if (condition) {
        ++passed;
    } else {
        ++failed;
        std::cout << "FAILED: " << what << '\n';
    }
}

quint32 read16(const QByteArray& bytes, int at)
{
    // Little-endian read; the quint8 casts stop a high byte from being sign-extended through char.
    return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8;
}

quint32 read32(const QByteArray& bytes, int at)
{
    // Bytes 01 02 03 04 at `at` read as 0x04030201.
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

// A test card: palette colours in stripes, with a transparent corner block.
QImage pattern(int width, int height, const QList<QRgb>& palette)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, palette[(x / 3 + y) % palette.size()]);
    // A transparent block a quarter wide and a third high in the top-left corner, so the
    // transparency mask has to carry real data.
    for (int y = 0; y < height / 3; ++y)
        for (int x = 0; x < width / 4; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

QImage decode(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Converting to ARGB32 gives the same pixel format as the pattern images, so pixel values
    // compare directly.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

bool samePixels(const QImage& expected, const QImage& actual)
{
    if (expected.size() != actual.size())
        return false;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = actual.pixel(x, y);
            // Where the expected pixel is fully transparent, only zero alpha is required and the
            // colour channels are ignored.
            if (qAlpha(want) == 0 ? qAlpha(got) != 0 : want != got)
                return false;
        }
    }
    return true;
}

void testIcons()
{
    struct Case {
        int size;
        int bitsPerPixel;
        bool cursor;
    };
    // Depths 4 and 8 are tested as icons at two sizes; 1 bpp is tested only as a cursor.
    const std::vector<Case> cases = {{16, 4, false}, {32, 4, false}, {32, 8, false},
                                     {16, 8, false}, {32, 1, true}};
    for (const Case& c : cases) {
        const std::string name = (c.cursor ? "cursor " : "icon ") + std::to_string(c.size) +
                                 " at " +
                                 std::to_string(c.bitsPerPixel) + " bpp: ";
        const QImage source = pattern(c.size, c.size, paletteForDepth(c.bitsPerPixel));
        const QPoint hotSpot(5, 2);
        const QByteArray bytes = c.cursor ? encodeCur(source, hotSpot)
                                          : encodeIco({IconImage{source, c.bitsPerPixel}});
        // Icon header: type at 2 (1 for icon, 2 for cursor) and count at 4, then the first 16-byte
        // entry from byte 6, with width at 6, height at 7, colour count at 8, hot spot or planes
        // at 10 and 12, byte count at 14 and data offset at 18.
        check(read16(bytes, 2) == (c.cursor ? 2u : 1u), name + "file type");
        check(read16(bytes, 4) == 1, name + "image count");
        check(quint8(bytes[6]) == c.size && quint8(bytes[7]) == c.size, name + "entry size");
        if (c.cursor) {
            check(read16(bytes, 10) == 5 && read16(bytes, 12) == 2, name + "hot spot");
        } else {
            check(read16(bytes, 12) == quint32(c.bitsPerPixel), name + "entry depth");
            // 256 colours do not fit in the byte, so 8 bpp records 0; 4 bpp records 16.
            check(quint8(bytes[8]) == (c.bitsPerPixel == 8 ? 0 : 1 << c.bitsPerPixel),
                  name + "entry colour count");
        }
        const int offset = int(read32(bytes, 18));
        // With a single image, its data runs from its offset to the end of the file.
        check(read32(bytes, 14) == quint32(bytes.size() - offset), name + "entry byte count");
        // The info header's height is doubled because the colour bitmap and the transparency mask
        // are stacked; bit depth follows at offset 14.
        check(read32(bytes, offset + 8) == quint32(c.size * 2), name + "doubled bitmap height");
        check(read16(bytes, offset + 14) == quint32(c.bitsPerPixel), name + "bitmap depth");
        check(samePixels(source, decode(bytes, "ico")), name + "pixels and mask read back");
    }
}

void testTwoImageIcon()
{
    const QImage big = pattern(32, 32, vgaPalette());
    const QImage small = pattern(16, 16, vgaPalette());
    const QByteArray bytes = encodeIco({{big, 4}, {small, 4}});
    check(read16(bytes, 4) == 2, "two-image icon: count");
    // The second directory entry starts at 6 + 16; its data offset is at +12 and its byte count at
    // +8.
    const quint32 second = read32(bytes, 6 + 16 + 12);
    check(second == read32(bytes, 18) + read32(bytes, 14), "two-image icon: second follows first");
    check(second + read32(bytes, 6 + 16 + 8) == quint32(bytes.size()), "two-image icon: length");
}

void testBmp()
{
    // 71 pixels wide, like a card: rows need padding to four bytes.
    QImage source(71, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 71; ++x)
            source.setPixel(x, y, qRgb(x * 3, y * 50, 255 - x));
    const QByteArray bytes = encodeBmp24(source);
    check(bytes.startsWith("BM"), "bmp: signature");
    // BMP header fields: file size at 2, bits per pixel at 28, compression at 30.
    check(read32(bytes, 2) == quint32(bytes.size()), "bmp: file size");
    check(read16(bytes, 28) == 24, "bmp: 24 bits per pixel");
    check(read32(bytes, 30) == 0, "bmp: uncompressed");
    // 71 × 3 = 213 bytes per row, padded to 216; the two headers take 14 + 40 = 54 bytes.
    check(bytes.size() == 54 + 216 * 5, "bmp: rows padded from 213 to 216 bytes");
    check(samePixels(source.convertToFormat(QImage::Format_ARGB32), decode(bytes, "bmp")),
          "bmp: pixels read back");
}

void testJpeg()
{
    QImage source(40, 30, QImage::Format_RGB32);
    source.fill(qRgb(200, 60, 40));
    for (bool progressive : {false, true}) {
        const QByteArray bytes = encodeJpeg(source, progressive);
        // SOF0 starts a baseline frame, SOF2 a progressive one.
        const bool hasSof0 = bytes.contains(QByteArray("\xff\xc0", 2));
        const bool hasSof2 = bytes.contains(QByteArray("\xff\xc2", 2));
        const std::string name = progressive ? "progressive jpeg" : "baseline jpeg";
        check(progressive ? hasSof2 && !hasSof0 : hasSof0 && !hasSof2, name + ": frame type");
        // Encoding the same image twice must give identical bytes.
        check(bytes == encodeJpeg(source, progressive), name + ": same bytes every time");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The offscreen platform lets QGuiApplication start without a display, so Qt's image readers
    // can run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testIcons();
    testTwoImageIcon();
    testBmp();
    testJpeg();
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
