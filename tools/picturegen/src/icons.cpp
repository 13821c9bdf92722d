/*
 * Draws the program's icons and a hand cursor as QImages, each function building one picture from
 * scratch with no shared state. Most icons are vector designs on a 32-unit grid painted through
 * IconCanvas, which renders at four times the target size and averages down in finish(). The
 * polygon, rect and circle helpers build the paths passed to IconCanvas::fill. Pictures too small
 * for vector art, and the cursor, come from pixelArt letter rows or, for the watch, from a
 * per-pixel distance test.
 */
#include "art.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace picturegen {

namespace {

// The sixteen VGA colours; designs keep to them so the 4-bit icons come out clean.
const QColor kBlack(0, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kOlive(128, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);
const QColor kWhite(255, 255, 255);

// Icons are designed on a 32-unit grid and drawn four times larger, then averaged down: edges
// get a little smoothing before the icon writer snaps each pixel to its palette.
class IconCanvas {
public:
    // Members are built in declaration order, so image_ exists before painter_.begin targets it.
    // The scale maps the 32-unit design onto the oversampled image: size 48 gives a 192-pixel
    // image and a factor of 6.
    explicit IconCanvas(int size)
        : size_(size), image_(newImage(size * kOversample, size * kOversample, Qt::transparent))
    {
        painter_.begin(&image_);
        antialiased(painter_);
        painter_.scale(size * kOversample / 32.0, size * kOversample / 32.0);
    }

    // Direct access for shapes the helpers cannot express; pens and brushes set here stay in
    // effect for later calls until fill or line replaces them.
    QPainter& painter() { return painter_; }
    // One screen pixel, in design units.
    double pixel() const { return 32.0 / size_; }
    // Lines are a pixel wide up to the 32-pixel design size, and grow with the icon above it so
    // that a desktop icon keeps the look of the small one.
    double stroke() const { return std::max(pixel(), 1.0); }

    // An outline of zero or less gives no pen and a borderless shape; otherwise the black outline
    // is outline times stroke() design units wide.
    void fill(const QPainterPath& path, const QColor& colour, double outline = 1)
    {
        painter_.setPen(outline > 0 ? QPen(kBlack, outline * stroke(), Qt::SolidLine, Qt::RoundCap,
                                           Qt::RoundJoin)
                                    : QPen(Qt::NoPen));
        painter_.setBrush(colour);
        painter_.drawPath(path);
    }

    // Sets a fresh pen on each call but leaves the brush as the last fill set it, which does not
    // matter for a plain line.
    void line(QPointF from, QPointF to, const QColor& colour, double width = 1)
    {
        painter_.setPen(QPen(colour, width * stroke(), Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(from, to);
    }

    // The painter is ended before scaling so every stroke is in image_; after this the canvas
    // should not be drawn on again. The smooth scale averages each 4x4 block of the oversampled
    // image into one pixel.
    QImage finish()
    {
        painter_.end();
        return image_.scaled(size_, size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

private:
    // Size 16 at factor 4 paints a 64-pixel image; pixel() is then 2 design units and stroke() 2
    // units, which is one screen pixel.
    static constexpr int kOversample = 4;
    int size_;
    QImage image_;
    QPainter painter_;
};

// Closing the subpath makes the outline run back to the first point, so callers list each corner
// only once.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Any radius above zero rounds the corners by that radius; zero or less gives sharp corners.
QPainterPath rect(double x, double y, double w, double h, double radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Pixel art from rows of letters: '.' is transparent, other letters name VGA colours. Rows not
// given stay transparent.
QImage pixelArt(int size, std::initializer_list<const char*> rows)
{
    // Only these five letters map to colours; '.' and every other character are transparent.
    const auto colourOf = [](char letter) {
        switch (letter) {
        case 'K':
            return kBlack;
        case 'M':
            return kMaroon;
        case 'G':
            return kGrey;
        case 'S':
            return kSilver;
        case 'W':
            return kWhite;
        default:
            return QColor(Qt::transparent);
        }
    };
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int y = 0;
    // Each pointer in rows fills one image row from the top; columns past size are skipped, and an
    // image row past the last given row is left transparent.
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0' && x < size; ++x)
            image.setPixelColor(x, y, colourOf(row[x]));
        ++y;
    }
    return image;
}

} // namespace

QImage drawRevolverIcon(int size)
{
    // Any request below 32 returns this 16-pixel image, so a size of 24 still yields 16 by 16.
    if (size < 32) {
        // Shrunk vector art turns to mud at this size; the small one is set by hand.
        return pixelArt(16, {
            "................",
            "................",
            ".KK..........KK.",
            ".KGKKKKKKKKKKKKK",
            "..KGSSSSWWWWWWWK",
            "..KGSGSGSSSSSSSK",
            "..KGSGSGKKKKKKKK",
            "..KGSSSSKGGGGGK.",
            ".KMMKKKKKKKKKKK.",
            ".KMMMK.K..K.....",
            "KMMMMK.K..K.....",
            "KMMMMKKKKK......",
            "KMMMK...........",
            "KMMMK...........",
            "KMSMK...........",
            ".KKK............",
        });
    }
    IconCanvas icon(size);
    QPainter& p = icon.painter();
    // Grip of dark wood, frame, cylinder and barrel, back to front.
    icon.fill(
        polygon({{5, 9.5}, {11.5, 12.5}, {11, 16}, {9, 27}, {3.5, 27}, {2.5, 24}, {4.5, 14}}),
        kMaroon);
    icon.fill(rect(3, 25.5, 6.5, 2.5, 1), kSilver);
    icon.fill(polygon({{3.5, 6}, {6.5, 5}, {8.5, 8.5}, {5.5, 10}}), kGrey);
    icon.fill(polygon({{5, 9.5}, {9, 7.5}, {18.5, 7.5}, {18.5, 16.5}, {14, 16.5}, {12, 18},
                       {9.5, 15}}),
              kGrey);
    // The trigger guard is an open curve, so it is stroked with no brush; its 1.4 width is fixed
    // in design units rather than scaled by stroke().
    QPainterPath guard;
    guard.moveTo(11, 16.5);
    guard.cubicTo(11, 22, 17.5, 22, 17.5, 16.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlack, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(guard);
    icon.line(QPointF(13.5, 16.5), QPointF(13, 19.5), kBlack, 1.2);
    icon.fill(rect(10, 8, 8, 8.5, 1.5), kSilver);
    icon.line(QPointF(12.6, 9.5), QPointF(12.6, 15), kGrey);
    icon.line(QPointF(15.4, 9.5), QPointF(15.4, 15), kGrey);
    // The grip screw is a plain dot with no outline, so the pen left from the line above is
    // cleared first.
    p.setPen(Qt::NoPen);
    p.setBrush(kSilver);
    p.drawEllipse(QPointF(6.8, 19), 1, 1);
    icon.fill(rect(18, 13, 9, 2.2), kGrey);
    icon.fill(rect(18, 8.5, 12, 4.5), kSilver);
    // An outline of 0 keeps the front sight a solid black square with no stroke added around it.
    icon.fill(rect(27.5, 7, 1.6, 1.6), kBlack, 0);
    icon.line(QPointF(19, 9.8), QPointF(29, 9.8), kWhite);
    return icon.finish();
}

QImage drawArrowsIcon()
{
    IconCanvas icon(32);
    // Each arrow has a shaft 4.4 units thick from x to x+13 and a head 11 units tall reaching
    // x+22; the middle one at 8.5 ends at 30.5, inside the grid.
    const auto arrow = [&](double x, double y, const QColor& colour) {
        icon.fill(polygon({{x, y - 2.2}, {x + 13, y - 2.2}, {x + 13, y - 5.5}, {x + 22, y},
                           {x + 13, y + 5.5}, {x + 13, y + 2.2}, {x, y + 2.2}}),
                  colour);
    };
    arrow(1.5, 6.5, kRed);
    arrow(8.5, 16, kBlue);
    arrow(1.5, 25.5, kMagenta);
    return icon.finish();
}

QImage drawMouseIcon()
{
    IconCanvas icon(32);
    QPainter& p = icon.painter();
    // The cable starts at (16, 9), inside the body drawn next, so the body hides its start and it
    // seems to come out of the mouse.
    QPainterPath cable;
    cable.moveTo(16, 9);
    cable.cubicTo(16, 4, 21, 6, 22, 2.5);
    cable.cubicTo(22.5, 1, 24, 0.5, 26, 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlack, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    QPainterPath body;
    body.moveTo(7.5, 16);
    body.cubicTo(7.5, 10, 11, 8.5, 16, 8.5);
    body.cubicTo(21, 8.5, 24.5, 10, 24.5, 16);
    body.lineTo(24.5, 22);
    body.cubicTo(24.5, 28, 21, 30.5, 16, 30.5);
    body.cubicTo(11, 30.5, 7.5, 28, 7.5, 22);
    body.closeSubpath();
    icon.fill(body, kSilver);
    // Buttons: a split down the middle, a seam across, the left one lit.
    QPainterPath left;
    left.moveTo(8.3, 16.5);
    left.cubicTo(8.3, 11, 11, 9.3, 15.5, 9.3);
    left.lineTo(15.5, 17.5);
    left.closeSubpath();
    // The lit left button has no outline; the black lines after it draw the split and the seam
    // over its edges.
    icon.fill(left, kWhite, 0);
    icon.line(QPointF(16, 9), QPointF(16, 17.5), kBlack);
    icon.line(QPointF(8, 17.5), QPointF(24, 17.5), kBlack);
    icon.line(QPointF(10, 22), QPointF(10, 26), kWhite);
    icon.fill(rect(14.8, 11.5, 2.4, 4, 1), kGrey, 0.8);
    return icon.finish();
}

QImage drawRedSymbolIcon()
{
    IconCanvas icon(32);
    QPainter& p = icon.painter();
    const QPainterPath star = starPath(QPointF(16, 17), 15.5, 6.6, 5);
    // The gradient centre sits up and left of the star's centre at (16, 17) so the light seems to
    // come from the upper left, matching the white highlight ellipse drawn last.
    QRadialGradient shine(QPointF(12, 11), 20);
    shine.setColorAt(0, QColor(255, 150, 150));
    shine.setColorAt(0.4, QColor(240, 20, 30));
    shine.setColorAt(1, QColor(130, 0, 10));
    p.setPen(QPen(QColor(90, 0, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shine);
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    // An alpha of 220 keeps a trace of the red below the highlight after averaging.
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(13, 12.5), 2.2, 1.4);
    return icon.finish();
}

QImage drawBatteryIcon()
{
    IconCanvas icon(32);
    icon.fill(rect(27, 12.5, 3.5, 7, 1), kSilver);
    icon.fill(rect(1.5, 9, 26, 14, 2.5), kGrey);
    icon.fill(rect(3.5, 11, 22, 10, 1), kBlack, 0);
    // Cells start every 5.2 units at 4.8, 10, 15.2 and 20.4; the last ends at 24.6, inside the
    // black well that runs to 25.5. The fourth cell is a darker green.
    for (int i = 0; i < 4; ++i)
        icon.fill(rect(4.8 + i * 5.2, 12.3, 4.2, 7.4), i < 3 ? kLime : QColor(0, 128, 0), 0);
    icon.line(QPointF(3, 9.8), QPointF(26, 9.8), kSilver);
    return icon.finish();
}

QImage drawShuttleIcon()
{
    IconCanvas icon(32);
    // Flames, engines, the delta wing with black leading edges, then the fuselage.
    icon.fill(polygon({{11.5, 26}, {14.5, 26}, {13, 31.8}}), kYellow, 0);
    icon.fill(polygon({{14.5, 26}, {17.5, 26}, {16, 32}}), kYellow, 0);
    icon.fill(polygon({{17.5, 26}, {20.5, 26}, {19, 31.8}}), kYellow, 0);
    // The red core overlaps the middle flame so its centre reads hotter; the engine block drawn
    // next covers the flames' tops.
    icon.fill(polygon({{15, 26}, {17, 26}, {16, 30}}), kRed, 0);
    icon.fill(rect(11.5, 24.5, 9, 2.5, 1), kGrey);
    icon.fill(polygon({{16, 9}, {28, 24}, {28, 26.5}, {4, 26.5}, {4, 24}}), kWhite);
    // This black band follows the wing edges from the apex at (16, 9) to the tips, laid over the
    // white wing before the fuselage covers its middle.
    icon.fill(polygon({{16, 9}, {28, 24}, {26, 24}, {16, 12}, {6, 24}, {4, 24}}), kBlack, 0);
    QPainterPath body;
    body.moveTo(16, 1.5);
    body.cubicTo(19, 3, 19.5, 7, 19.5, 10);
    body.lineTo(19.5, 26.5);
    body.lineTo(12.5, 26.5);
    body.lineTo(12.5, 10);
    body.cubicTo(12.5, 7, 13, 3, 16, 1.5);
    body.closeSubpath();
    icon.fill(body, kWhite);
    QPainterPath nose;
    nose.moveTo(16, 1.5);
    nose.cubicTo(18, 2.5, 18.8, 4, 19, 5.5);
    nose.lineTo(13, 5.5);
    nose.cubicTo(13.2, 4, 14, 2.5, 16, 1.5);
    icon.fill(nose, kBlack, 0);
    icon.fill(rect(14, 6.5, 1.6, 1.6), kNavy, 0);
    icon.fill(rect(16.4, 6.5, 1.6, 1.6), kNavy, 0);
    icon.line(QPointF(16, 10), QPointF(16, 24), kSilver);
    icon.fill(rect(10, 18, 1.6, 1.6), kRed, 0);
    return icon.finish();
}

QImage drawCameraIcon()
{
    IconCanvas icon(32);
    icon.fill(rect(4.5, 6.5, 4.5, 3, 0.8), kRed);
    icon.fill(polygon({{10.5, 9}, {12.5, 5}, {19.5, 5}, {21.5, 9}}), kSilver);
    icon.fill(rect(2, 8.5, 28, 19, 2.5), kBlack);
    icon.fill(rect(2.8, 9.3, 26.4, 5, 1.5), kSilver, 0);
    icon.fill(rect(4.5, 10.5, 4, 2.5), kNavy, 0);
    icon.fill(rect(23, 10.2, 5, 3.2), kWhite, 0);
    // The lens is four concentric circles, radius 8 down to 3, each drawn over the last, with only
    // the silver rim and navy ring outlined.
    icon.fill(circle(QPointF(16, 18), 8), kSilver);
    icon.fill(circle(QPointF(16, 18), 6), kGrey, 0);
    icon.fill(circle(QPointF(16, 18), 4.6), kNavy);
    icon.fill(circle(QPointF(16, 18), 3), kBlue, 0);
    icon.fill(circle(QPointF(14.6, 16.6), 1.2), kWhite, 0);
    return icon.finish();
}

QImage drawWatchIcon(int size)
{
    // Worked out pixel by pixel from distances to the centre: round shapes this small only stay
    // round and crisp that way.
    const double scale = size / 16.0;
    const double centre = size / 2.0;
    const double face = 4.4 * scale;
    const double ring = face + 1.4 * scale;
    const double outline = ring + 1;
    const double strapHalf = 3 * scale;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are measured from each pixel's centre, hence the 0.5; pixel (16, 16) at
            // size 32 is half a pixel off in each direction, about 0.71 from the centre.
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            const double distance = std::hypot(dx, dy);
            QColor colour = Qt::transparent;
            // Tests run from the centre outward, so each pixel takes the first band it falls in;
            // anything past the outline within strapHalf of the centre column is strap, above and
            // below the case.
            if (distance <= face)
                colour = kWhite;
            else if (distance <= ring)
                colour = dx + dy > 1.5 * scale ? kOlive : kYellow; // shade the lower right
            else if (distance <= outline)
                colour = kBlack;
            else if (std::abs(dx) <= strapHalf)
                colour = kMaroon;
            else if (std::abs(dx) <= strapHalf + 1)
                colour = kBlack;
            image.setPixelColor(x, y, colour);
        }
    }
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    // The winding crown on the right.
    const int crownTop = int(centre - scale);
    painter.fillRect(QRect(int(centre + outline - 1), crownTop, int(scale) + 1, int(2 * scale)),
                     kBlack);
    painter.fillRect(QRect(int(centre + outline - 1), crownTop + 1, int(scale), int(2 * scale) - 2),
                     kYellow);
    const int c = int(centre);
    // These marks use fixed pixel offsets from the centre, laid out for a 32-pixel icon: the hour
    // marks at c-8 and c+6 fall inside the 8.8 face radius.
    if (size >= 32) {
        // Hour marks, the hands at three o'clock (any "ten past ten" V reads as a smile), a red
        // centre and the strap's holes.
        painter.fillRect(QRect(c - 1, c - 8, 2, 2), kBlack);
        painter.fillRect(QRect(c - 1, c + 6, 2, 2), kBlack);
        painter.fillRect(QRect(c - 8, c - 1, 2, 2), kBlack);
        painter.fillRect(QRect(c + 6, c - 1, 2, 2), kBlack);
        // The hour hand runs up from the centre and the minute hand right, both 2 pixels thick and
        // 5 long, overlapping at the 2 by 2 red centre.
        painter.fillRect(QRect(c - 1, c - 5, 2, 5), kBlack);
        painter.fillRect(QRect(c - 1, c - 1, 5, 2), kBlack);
        painter.fillRect(QRect(c - 1, c - 1, 2, 2), kRed);
        for (int hole : {c + 12, c + 15})
            painter.fillRect(QRect(c - 1, hole, 2, 1), kBlack);
    } else {
        // At small sizes the hands are six single pixels: four up column c-1 and two to the right
        // along row c-1.
        for (QPoint pixel : {QPoint(c - 1, c - 4), QPoint(c - 1, c - 3), QPoint(c - 1, c - 2),
                             QPoint(c - 1, c - 1), QPoint(c, c - 1), QPoint(c + 1, c - 1)})
            image.setPixelColor(pixel, kBlack);
    }
    return image;
}

// Only 24 of the 32 rows are given; the rest of the image, and every column after the ones listed,
// stays transparent.
QImage drawHandCursor()
{
    // Set pixel by pixel: a cursor must be crisp, and the finger tip must sit on the hot spot
    // at (5, 2).
    return pixelArt(32, {
        "................................",
        "....KKK.........................",
        "...KWWWK........................",
        "...KWWWK........................",
        "...KWWWK........................",
        "...KWWWK........................",
        "...KWWWK........................",
        "...KWWWKKKK.....................",
        "...KWWWKWWWKKKK.................",
        "...KWWWKWWWKWWWKKK..............",
        "...KWWWKWWWKWWWKWWK.............",
        ".KKKWWWKWWWKWWWKWWK.............",
        "KWWKWWWKWWWKWWWKWWK.............",
        "KWWKWWWWWWWWWWWWWWK.............",
        "KWWWKWWWWWWWWWWWWWK.............",
        "KWWWWWWWWWWWWWWWWWWK............",
        ".KWWWWWWWWWWWWWWWWK.............",
        ".KWWWWWWWWWWWWWWWWK.............",
        "..KWWWWWWWWWWWWWWWK.............",
        "..KWWWWWWWWWWWWWWWK.............",
        "...KWWWWWWWWWWWWWWK.............",
        "...KWWWWWWWWWWWWWK..............",
        "....KWWWWWWWWWWWWK..............",
        "....KKKKKKKKKKKKKK..............",
    });
}

} // namespace picturegen
