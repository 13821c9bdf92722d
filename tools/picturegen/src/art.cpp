/*
 * Shared drawing toolkit for the picture generator: a seeded random generator, value noise built
 * on a lattice hash, lettering cut from font outlines, colour blending, shape builders and
 * per-pixel finishing passes. A process-wide pixel ratio, set through setPixelRatio, sizes the
 * canvases made by newImage and is read by logical() inside the per-pixel passes, so it has to be
 * set before any image is made. Font bytes are loaded lazily and cached per face for the rest of
 * the process. The path builders return new QPainterPaths in the caller's logical pixel units.
 */
#include "art.h"

#include <QFile>
#include <QMap>
#include <QRawFont>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace picturegen {

// Each call moves the state on by a fixed constant and scrambles the result, so the whole sequence
// depends only on the seed.
std::uint64_t Rng::next()
{
    // splitmix64
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    // The top 53 bits of next() are scaled by 2 to the minus 53. That exactly fills a double's
    // mantissa and gives a result in [0, 1) that never reaches 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

namespace {

double latticeValue(int x, int y, std::uint32_t seed)
{
    // Hashes an integer lattice point and the seed into a value in [0, 1]. The arithmetic is
    // unsigned and wraps modulo 2 to the 32, so negative coordinates hash just as well.
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0xffffff);
}

double fade(double t)
{
    // The smoothstep polynomial 3t² − 2t³: 0 at 0, 1 at 1, with zero slope at both ends; e.g. t =
    // 0.25 gives 0.0625 × 2.5 = 0.15625.
    return t * t * (3 - 2 * t);
}

QString fontFile(Face face)
{
    // Maps each face to its file name inside PICTUREGEN_FONT_DIR. A value outside the enum falls
    // through to an empty name.
    switch (face) {
    case Face::Sans:
        return "DejaVuSans.ttf";
    case Face::SansBold:
        return "DejaVuSans-Bold.ttf";
    case Face::SansBoldOblique:
        return "DejaVuSans-BoldOblique.ttf";
    case Face::SerifBold:
        return "DejaVuSerif-Bold.ttf";
    case Face::SerifItalic:
        return "DejaVuSerif-Italic.ttf";
    case Face::SerifBoldItalic:
        return "DejaVuSerif-BoldItalic.ttf";
    }
    return {};
}

QRawFont rawFont(Face face, double pixelSize)
{
    // The file bytes are read once per face and kept for the rest of the process. The QRawFont is
    // rebuilt on every call because the pixel size changes from call to call.
    static QMap<Face, QByteArray> cache;
    if (!cache.contains(face)) {
        const QString path = QStringLiteral(PICTUREGEN_FONT_DIR) + '/' + fontFile(face);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read font " + path.toStdString());
        cache.insert(face, file.readAll());
    }
    // Hinting is turned off so the outlines are not bent to the pixel grid and scale evenly with
    // pixelSize.
    QRawFont font(cache.value(face), pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("unusable font file " + fontFile(face).toStdString());
    return font;
}

} // namespace

double valueNoise(double x, double y, std::uint32_t seed)
{
    // Bilinear blend of the four surrounding lattice values, with fade() easing the weights so the
    // surface shows no creases at cell edges. floor keeps negative inputs in the right cell: x =
    // -0.25 gives ix = -1 and a fraction of 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double a = latticeValue(ix, iy, seed);
    const double b = latticeValue(ix + 1, iy, seed);
    const double c = latticeValue(ix, iy + 1, seed);
    const double d = latticeValue(ix + 1, iy + 1, seed);
    // Interpolates along x on the lower row (a to b) and on the upper row (c to d), then between
    // the two rows by ty.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fractalNoise(double x, double y, int octaves, std::uint32_t seed)
{
    // Each octave's amplitude halves and its frequency grows by 2.03, and each uses a different
    // seed. Dividing by the summed amplitudes keeps the result in [0, 1]; with 3 octaves the
    // weights are 1, 0.5 and 0.25, a total of 1.75.
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + std::uint32_t(i) * 101u);
        total += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / total;
}

QPainterPath textPath(Face face, const QString& text, double pixelSize, double tracking)
{
    // Each glyph's outline is placed at the running pen position. The glyph's advance plus
    // tracking moves the pen on, so negative tracking pulls the letters closer together.
    const QRawFont font = rawFont(face, pixelSize);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(x, 0));
        x += advances[i].x() + tracking;
    }
    // Winding fill stops overlapping glyph contours, such as letters pushed together by negative
    // tracking, from cancelling each other out.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath centredText(Face face, const QString& text, double pixelSize, QPointF centre,
                         double tracking)
{
    const QPainterPath path = textPath(face, text, pixelSize, tracking);
    // Centres the ink bounding box, not the advance box, so glyph side bearings do not shift the
    // text off centre.
    return path.translated(centre - path.boundingRect().center());
}

QPainterPath fitted(const QPainterPath& path, QPointF centre, double maxWidth, double maxHeight)
{
    const QRectF box = path.boundingRect();
    // The smaller ratio wins, so both limits hold and the aspect ratio is kept. This enlarges as
    // well as shrinks; e.g. a 20 × 10 box fitted into 10 × 10 is scaled by 0.5.
    const double scale = std::min(maxWidth / box.width(), maxHeight / box.height());
    QTransform transform;
    // Later calls act on points first: the box centre moves to the origin, is scaled there, and
    // then moves to centre.
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Linear interpolation of every channel, alpha included, in floating point. Clamping t means
    // values outside [0, 1] give the end colours.
    t = clamp01(t);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor shade(const QColor& colour, double factor)
{
    // Factors up to 1 fade from black (0) to the colour (1). Above 1 the excess blends towards
    // white, so 1.25 adds a quarter white, and 2 or more gives pure white because mix clamps.
    if (factor <= 1)
        return mix(Qt::black, colour, factor);
    return mix(colour, Qt::white, factor - 1);
}

double clamp01(double value)
{
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

double smoothStep(double edge0, double edge1, double value)
{
    // Rescales value so that edge0 maps to 0 and edge1 to 1, clamps it and eases it with fade;
    // e.g. edges 0.3 and 1.5 with value 0.9 give fade(0.5) = 0.5.
    return fade(clamp01((value - edge0) / (edge1 - edge0)));
}

namespace {
// Process-wide canvas scale, read by newImage and by the logical() helpers. It starts at 1.
int ratio = 1;
}

void setPixelRatio(int value)
{
    ratio = value;
}

int pixelRatio()
{
    return ratio;
}

QRectF logicalRect(const QImage& image)
{
    return QRectF(QPointF(0, 0), image.deviceIndependentSize());
}

QImage newImage(int width, int height, const QColor& fill)
{
    // Because of the device pixel ratio, deviceIndependentSize, and so logicalRect, reports width
    // by height instead of the enlarged canvas size.
    QImage image(width * ratio, height * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

void antialiased(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points,
                      double rotationDegrees)
{
    QPolygonF polygon;
    // Outer and inner vertices alternate, one every 180/points degrees; 5 points give 10 vertices
    // 36 degrees apart. Since y grows downwards, the default −90 rotation puts the first outer
    // point straight up.
    for (int i = 0; i < points * 2; ++i) {
        const double angle = (rotationDegrees + 180.0 * i / points) * std::numbers::pi / 180.0;
        const double radius = i % 2 == 0 ? outer : inner;
        polygon << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath sparklePath(QPointF centre, double radius, double waist)
{
    // Four points joined by inward curves: the classic twinkle.
    QPainterPath path;
    // The four tips lie at radius. Each side curves through a control point at (±waist, ±waist),
    // so a small waist pinches the sides towards the centre.
    const QPointF up(0, -radius), right(radius, 0), down(0, radius), left(-radius, 0);
    path.moveTo(centre + up);
    path.quadTo(centre + QPointF(waist, -waist), centre + right);
    path.quadTo(centre + QPointF(waist, waist), centre + down);
    path.quadTo(centre + QPointF(-waist, waist), centre + left);
    path.quadTo(centre + QPointF(-waist, -waist), centre + up);
    path.closeSubpath();
    return path;
}

QPainterPath roundedPolygon(const QPolygonF& polygon, double radius)
{
    QPainterPath path;
    // At each vertex the corner is cut back along both edges by r and replaced by a quadratic
    // curve that uses the vertex as its control point. Straight lines join one cut to the next.
    const qsizetype count = polygon.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF previous = polygon[(i + count - 1) % count];
        const QPointF corner = polygon[i];
        const QPointF next = polygon[(i + 1) % count];
        const QPointF toPrevious = previous - corner;
        const QPointF toNext = next - corner;
        const double lengthPrevious = std::hypot(toPrevious.x(), toPrevious.y());
        const double lengthNext = std::hypot(toNext.x(), toNext.y());
        // r is capped at half of each adjacent edge, so the cuts from neighbouring corners cannot
        // overlap; e.g. radius 5 on an edge 6 long uses 3.
        const double r = std::min({radius, lengthPrevious / 2, lengthNext / 2});
        const QPointF start = corner + toPrevious * (r / lengthPrevious);
        const QPointF end = corner + toNext * (r / lengthNext);
        // The first cut starts the path, and closeSubpath adds the last straight edge back to it.
        if (i == 0)
            path.moveTo(start);
        else
            path.lineTo(start);
        path.quadTo(corner, end);
    }
    path.closeSubpath();
    return path;
}

void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient gradient(centre, radius);
    QColor clear = colour;
    clear.setAlpha(0);
    QColor half = colour;
    // Three stops: the full colour at the centre, 35% of its alpha at 35% of the radius, and
    // transparent at the rim. The glow drops quickly and then fades slowly.
    half.setAlphaF(colour.alphaF() * 0.35f);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(0.35, half);
    gradient.setColorAt(1, clear);
    // Leaves the painter with no pen and the gradient brush, so callers that draw afterwards must
    // set their own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

QPainterPath limb(QPointF from, QPointF to, double width)
{
    return limb(from, to, width, width);
}

QPainterPath limb(QPointF from, QPointF to, double widthFrom, double widthTo)
{
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The round ends are discs as wide as each end. The quadrilateral between them tapers linearly
    // from widthFrom to widthTo. Coincident ends give only the two discs.
    path.addEllipse(from, widthFrom / 2, widthFrom / 2);
    path.addEllipse(to, widthTo / 2, widthTo / 2);
    if (length > 0) {
        // The unit normal to the segment: stepping half a width along it on each side gives the
        // band's two long edges.
        const QPointF normal(-along.y() / length, along.x() / length);
        QPolygonF body;
        body << from + normal * (widthFrom / 2) << to + normal * (widthTo / 2)
             << to - normal * (widthTo / 2) << from - normal * (widthFrom / 2);
        QPainterPath quad;
        quad.addPolygon(body);
        quad.closeSubpath();
        // The union merges discs and band into a single outline, so a stroked limb shows no inner
        // seams.
        path = path.united(quad);
    }
    return path;
}

void paintGrain(QImage& image, double strength, std::uint32_t seed, double scale)
{
    // Works on the raw 32-bit pixels, so the image must be in a 32-bit RGB format, as newImage's
    // images are.
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Noise stretched sideways reads as short, flat brush strokes.
            const double u = (logical(x) + logical(y) * 0.2) / (scale * 3);
            const double v = (logical(y) - logical(x) * 0.1) / scale;
            // Centring the noise on zero means each channel is scaled by at most 1 ± strength/2;
            // e.g. strength 0.1 and noise 0.7 give a factor of 1.02.
            const double n = fractalNoise(u, v, 3, seed) - 0.5;
            const double factor = 1 + n * strength;
            const QRgb pixel = line[x];
            const auto channel = [factor](int value) {
                // Each channel is rounded and clamped, so brightening cannot go past 255. Alpha is
                // passed through unchanged.
                return std::clamp(int(std::lround(value * factor)), 0, 255);
            };
            line[x] = qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)),
                            qAlpha(pixel));
        }
    }
}

void vignette(QImage& image, double strength)
{
    // Distance is normalised per axis, so the falloff follows the image's aspect ratio: the
    // squared distance is 1 at the edge midpoints and 2 at the corners.
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5 - cx) / cx;
            const double dy = (y + 0.5 - cy) / cy;
            // Squared distances below 0.3 are left alone and those past 1.5, found only towards
            // the corners, are darkened by the full strength. Converting to int rounds every
            // channel down.
            const double factor = 1 - strength * smoothStep(0.3, 1.5, dx * dx + dy * dy);
            const QRgb pixel = line[x];
            line[x] = qRgba(int(qRed(pixel) * factor), int(qGreen(pixel) * factor),
                            int(qBlue(pixel) * factor), qAlpha(pixel));
        }
    }
}

} // namespace picturegen
