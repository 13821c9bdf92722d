/*
 * Draws the game's table pictures (baize cloth, diagonal bands, a sunset painting, a castle
 * skyline) and the title picture, each returned as a QImage. Most pictures start with a fill from
 * a gradient or a per-pixel scanline loop, and then add shapes drawn with QPainter. The helpers
 * build shapes as single united paths: warriors, a castle, ridges, rock walls and firs.
 * drawBacklit paints those shapes with a rim colour on the sun's side. Each painter is closed in
 * its own scope before a function writes scanlines directly, as cloudBand does. kPointsColumnLeft
 * and kLowerPointsTop keep the right-hand column behind the points dark in each table picture.
 */
#include "art.h"
#include "pictures.h"
#include "suits.h"

#include <cmath>
#include <numbers>

namespace picturegen {

namespace {

constexpr double kPi = std::numbers::pi;

// A silhouette figure is built from a few filled shapes; one colour for all of them.
struct Silhouette {
    QPainterPath shape;
    // Each part is merged with united() rather than appended. QPainterPath fills with the odd-even
    // rule by default, so appended parts that overlap would leave holes where they cross. The
    // outline of the shifted rim copy in drawBacklit would also show seams inside the figure.
    void add(const QPainterPath& part) { shape = shape.united(part); }
};

// Builds a filled polygon from a brace list of points. closeSubpath joins the last point back to
// the first, so united() and translated() treat the path as an area.
QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath circlePath(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Paints the silhouette with a warm rim where the low sun catches its edge.
void drawBacklit(QPainter& painter, const QPainterPath& shape, QPointF towardsSun,
                 const QColor& rim, const QColor& body)
{
    painter.setPen(Qt::NoPen);
    // The rim is painted first, shifted towards the sun. The body is then painted over it at its
    // true place. Only a sliver of rim the width of the shift shows on the sun's side: (2, -1)
    // leaves 2 units on the right edge and 1 on the top.
    painter.setBrush(rim);
    painter.drawPath(shape.translated(towardsSun));
    painter.setBrush(body);
    painter.drawPath(shape);
}

// Builds a hill line across the picture from two noise terms. The broad term is scaled by height
// and the fine term, centred by subtracting 0.5, is scaled by roughness. The path then drops to
// bottom at both ends, so the whole area under the line fills.
QPainterPath ridge(double width, double baseY, double height, double roughness,
                   std::uint32_t seed, double bottom)
{
    QPainterPath path;
    path.moveTo(0, bottom);
    // x steps by 4 up to and including the width. For a width of 640 that gives 161 samples, the
    // last one at x = 640.
    for (int x = 0; x <= int(width); x += 4) {
        const double n = fractalNoise(x / 90.0, 0.5, 4, seed);
        // seed + 7 gives the fine jag a different noise field from the broad outline.
        const double jag = fractalNoise(x / 14.0, 3.5, 2, seed + 7) - 0.5;
        path.lineTo(x, baseY - height * n - roughness * jag);
    }
    // The path drops straight down at the right edge, and closeSubpath returns along the bottom to
    // (0, bottom).
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

// Tints the existing pixels of a horizontal band with a noisy cloud layer. It reads and writes
// image scanlines directly, so no QPainter may be open on the image while it runs.
void cloudBand(QImage& image, double top, double bottom, const QColor& colour, double density,
               std::uint32_t seed)
{
    const int ratio = pixelRatio();
    // Rows are in device pixels: top and bottom are scaled by pixelRatio(), and the loop also
    // stops at the image height.
    for (int y = int(top * ratio); y < int(bottom * ratio) && y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double across = (logical(y) - top) / (bottom - top);
        // across runs from 0 at the band's top to 1 at its bottom. Its sine is 0 at both edges and
        // 1 in the middle, so the band fades in and out. For a band from 10 to 110, the row at
        // logical 60 gets the full amount.
        const double envelope = std::sin(across * kPi);
        for (int x = 0; x < image.width(); ++x) {
            const double n = fractalNoise(logical(x) / 120.0, logical(y) / 22.0, 5, seed);
            // With density 0.55 the ramp runs over noise values 0.45 to 0.7. A higher density
            // lowers the threshold, so more sky is covered.
            const double amount = smoothStep(1 - density, 1 - density + 0.25, n) * envelope;
            if (amount <= 0)
                continue;
            const QColor under = QColor::fromRgb(line[x]);
            // The colour's alpha scales the blend: alpha 235 gives at most about 0.92 of the cloud
            // colour over what lies beneath.
            line[x] = mix(under, colour, amount * colour.alphaF()).rgb();
        }
    }
}

// The gradient spans the image's logical height, so the stop positions are fractions from top (0)
// to bottom (1). The painter ends when the function returns, which leaves the image free for
// scanline writes afterwards.
void fillVertical(QImage& image, const QList<QPair<double, QColor>>& stops)
{
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, logicalRect(image).height());
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
    painter.fillRect(logicalRect(image), gradient);
}

// Coordinates are in the painting's 640×326 space. The boots reach y 274, just below the crag top
// at 272, so the figure stands on the rock rather than floating above it.
QPainterPath warriorWithSword()
{
    Silhouette s;
    // Legs astride, the cloak streaming behind in the wind.
    s.add(limb(QPointF(243, 204), QPointF(229, 238), 16, 11));
    s.add(limb(QPointF(229, 238), QPointF(223, 265), 11, 8));
    s.add(limb(QPointF(259, 204), QPointF(271, 237), 16, 11));
    s.add(limb(QPointF(271, 237), QPointF(281, 265), 11, 8));
    s.add(roundedPolygon(QPolygonF({QPointF(216, 260), QPointF(229, 258), QPointF(231, 274),
                                    QPointF(206, 274), QPointF(208, 268)}),
                         2));
    s.add(roundedPolygon(QPolygonF({QPointF(275, 258), QPointF(288, 260), QPointF(296, 268),
                                    QPointF(298, 274), QPointF(274, 274)}),
                         2));
    s.add(roundedPolygon(QPolygonF({QPointF(228, 160), QPointF(274, 160), QPointF(264, 210),
                                    QPointF(238, 210)}),
                         5));
    s.add(polygonPath({{236, 200}, {266, 200}, {272, 226}, {230, 226}}));
    s.add(circlePath(QPointF(228, 164), 9));
    s.add(circlePath(QPointF(274, 164), 9));
    s.add(limb(QPointF(251, 150), QPointF(251, 160), 9));
    s.add(circlePath(QPointF(251, 142), 11));
    // Horned helm.
    QPainterPath horns;
    // Two closed subpaths, mirrored about x 251 (the head's centre), form one curved horn on each
    // side.
    horns.moveTo(241, 138);
    horns.cubicTo(230, 134, 226, 122, 230, 112);
    horns.cubicTo(232, 122, 238, 128, 246, 132);
    horns.closeSubpath();
    horns.moveTo(261, 138);
    horns.cubicTo(272, 134, 276, 122, 272, 112);
    horns.cubicTo(270, 122, 264, 128, 256, 132);
    horns.closeSubpath();
    s.add(horns);
    // Sword held high in one fist, the other arm swung back in a clenched hand.
    s.add(limb(QPointF(274, 164), QPointF(292, 134), 10, 8));
    s.add(limb(QPointF(292, 134), QPointF(290, 102), 8, 7));
    s.add(circlePath(QPointF(290, 100), 5));
    s.add(limb(QPointF(278, 94), QPointF(302, 92), 4));
    QPainterPath blade;
    // The blade is a thin quadrilateral. Its 6-unit base is at y 92 and it narrows to a point near
    // (300, 24)/(295, 18), leaning slightly right.
    blade.moveTo(287, 92);
    blade.lineTo(293, 92);
    blade.lineTo(300, 24);
    blade.lineTo(295, 18);
    blade.closeSubpath();
    s.add(blade);
    s.add(limb(QPointF(290, 112), QPointF(290, 100), 4));
    s.add(limb(QPointF(228, 164), QPointF(214, 190), 10, 8));
    s.add(limb(QPointF(214, 190), QPointF(208, 212), 8, 7));
    s.add(circlePath(QPointF(207, 214), 5));
    QPainterPath cloak;
    // The cloak runs from the left shoulder down to (156, 236) and back to the waist, on the side
    // away from the sword arm.
    cloak.moveTo(226, 158);
    cloak.cubicTo(196, 170, 178, 196, 156, 236);
    cloak.cubicTo(176, 226, 186, 232, 198, 244);
    cloak.cubicTo(206, 222, 222, 204, 240, 196);
    cloak.closeSubpath();
    s.add(cloak);
    return s.shape;
}

// Built the same way as the sword figure, centred about x 371 and about 120 units to its right,
// with feet again at y 274.
QPainterPath warriorWithSpear()
{
    Silhouette s;
    s.add(limb(QPointF(364, 206), QPointF(354, 240), 15, 11));
    s.add(limb(QPointF(354, 240), QPointF(349, 265), 11, 8));
    s.add(limb(QPointF(379, 206), QPointF(391, 238), 15, 11));
    s.add(limb(QPointF(391, 238), QPointF(399, 265), 11, 8));
    s.add(roundedPolygon(QPolygonF({QPointF(342, 260), QPointF(355, 258), QPointF(357, 274),
                                    QPointF(332, 274), QPointF(334, 268)}),
                         2));
    s.add(roundedPolygon(QPolygonF({QPointF(393, 258), QPointF(406, 260), QPointF(414, 268),
                                    QPointF(416, 274), QPointF(392, 274)}),
                         2));
    s.add(roundedPolygon(QPolygonF({QPointF(350, 160), QPointF(392, 160), QPointF(382, 212),
                                    QPointF(360, 212)}),
                         5));
    s.add(polygonPath({{358, 204}, {384, 204}, {390, 230}, {352, 230}}));
    s.add(limb(QPointF(371, 150), QPointF(371, 160), 8));
    s.add(circlePath(QPointF(371, 141), 10));
    // Crested helm with a plume blown back.
    QPainterPath plume;
    plume.moveTo(364, 132);
    plume.cubicTo(368, 118, 380, 116, 386, 122);
    plume.cubicTo(398, 126, 404, 140, 414, 144);
    plume.cubicTo(398, 146, 384, 136, 374, 134);
    plume.closeSubpath();
    s.add(plume);
    // Spear planted upright in one hand, round shield on the other arm.
    s.add(limb(QPointF(352, 164), QPointF(338, 190), 10, 8));
    s.add(limb(QPointF(338, 190), QPointF(336, 170), 8, 7));
    // The shaft runs from the ground at (332, 276) up to (340, 80). The lens-shaped head spans y
    // 48 to 84, so it overlaps the shaft's top and unites into one outline.
    s.add(limb(QPointF(332, 276), QPointF(340, 80), 3.5));
    QPainterPath head;
    head.moveTo(341, 48);
    head.cubicTo(347, 62, 347, 74, 341, 84);
    head.cubicTo(335, 74, 335, 62, 341, 48);
    s.add(head);
    s.add(limb(QPointF(390, 164), QPointF(400, 190), 10, 8));
    // The shield is a disc of radius 25, centred at the end of the shield arm.
    s.add(circlePath(QPointF(402, 192), 25));
    QPainterPath cloak;
    cloak.moveTo(352, 158);
    cloak.cubicTo(334, 176, 320, 200, 306, 232);
    cloak.cubicTo(322, 224, 332, 230, 342, 240);
    cloak.cubicTo(346, 220, 354, 206, 364, 196);
    cloak.closeSubpath();
    s.add(cloak);
    return s.shape;
}

// The castle is in the skyline's 792×285 space. Every wall and tower runs down to y 250, where the
// hill added last hides their feet. For example, tower(317, 12, 96, 52) gives a body from x 305 to
// 329 below y 96, a roof peak at y 44, a pole up to y 32 and a pennant reaching x 328.
QPainterPath castle()
{
    Silhouette s;
    // Adds a wall block from top down to y 250, then merlons of width and height merlon, spaced
    // one merlon apart.
    const auto battlements = [&](double left, double right, double top, double merlon) {
        s.add(polygonPath({{left, top}, {right, top}, {right, 250}, {left, 250}}));
        // The 0.1 allows for rounding in x. For battlements(232, 402, 178, 6), merlons start at x
        // 232, 244, … 388: 14 of them, the last ending at 394.
        for (double x = left; x + merlon <= right + 0.1; x += merlon * 2)
            s.add(polygonPath({{x, top - merlon}, {x + merlon, top - merlon}, {x + merlon, top},
                               {x, top}}));
    };
    const auto tower = [&](double centre, double halfWidth, double top, double roof) {
        s.add(polygonPath({{centre - halfWidth, top}, {centre + halfWidth, top},
                           {centre + halfWidth, 250}, {centre - halfWidth, 250}}));
        // The roof overhangs the tower body by 3 units on each side.
        s.add(polygonPath({{centre - halfWidth - 3, top}, {centre, top - roof},
                           {centre + halfWidth + 3, top}}));
        s.add(limb(QPointF(centre, top - roof), QPointF(centre, top - roof - 12), 1.4));
        // The pennant is a triangle pointing right, 11 units long, hanging from the top 6 units of
        // the pole.
        s.add(polygonPath({{centre, top - roof - 12}, {centre + 11, top - roof - 9},
                           {centre, top - roof - 6}}));
    };
    // The lower outer curtain wall comes first, then a higher inner wall; the five towers follow.
    battlements(232, 402, 178, 6);
    battlements(282, 352, 128, 5);
    tower(222, 14, 140, 44);
    tower(412, 15, 150, 40);
    tower(317, 12, 96, 52);
    tower(268, 9, 118, 30);
    tower(366, 9, 112, 32);
    // The hill the castle stands on.
    QPainterPath hill;
    // The hill spans x 120 to 520, rising to about y 238 in the middle, above the walls' base at
    // 250.
    hill.moveTo(120, 285);
    hill.cubicTo(170, 250, 230, 236, 317, 238);
    hill.cubicTo(410, 238, 470, 252, 520, 285);
    hill.closeSubpath();
    s.add(hill);
    return s.shape;
}

// The table window writes the points and the money in a column at its right (table/form1.cpp:
// Label1 and Label2 from x 560 to 617, points at y 16 to 57 and 176 to 217, in pixels). Every
// table picture keeps a dark, calm ground behind them, whatever colour the finish gives them.
constexpr double kPointsColumnLeft = 560;
constexpr double kLowerPointsTop = 176;

// A rock wall rising on the right of a scene: a rough face leaning back from its foot to a
// rounded brow, then a top climbing gently to the edge. The face stays left of the points.
QPainterPath rockWall(QPointF foot, QPointF brow, double right, double bottom, std::uint32_t seed)
{
    QPainterPath path;
    path.moveTo(foot.x(), bottom);
    path.lineTo(foot);
    // The face has 39 intermediate points on the straight line from foot to brow, each pushed
    // sideways by noise.
    constexpr int kSteps = 40;
    for (int i = 1; i < kSteps; ++i) {
        const double t = double(i) / kSteps;
        // Ledges: the face juts out in a few places and falls back between them.
        const double ledges = (fractalNoise(t * 5, 1.5, 2, seed) - 0.5) * 16;
        const double grit = (fractalNoise(t * 30, 4.5, 2, seed + 2) - 0.5) * 4;
        path.lineTo(foot + (brow - foot) * t + QPointF((ledges + grit) * std::sin(t * kPi), 0));
    }
    // The brow rounds over to 8 units right of and 4 units above the brow point.
    path.quadTo(brow, brow + QPointF(8, -4));
    // The top climbs 0.09 units per unit across, plus or minus 3 of jag. With the painting's brow
    // at x 548, y 146, the top reaches about y 134 at x 640.
    for (double x = brow.x() + 10; x < right; x += 3) {
        const double jag = (fractalNoise(x / 28.0, 2.5, 3, seed + 1) - 0.5) * 6;
        path.lineTo(x, brow.y() - 4 - (x - brow.x()) * 0.09 + jag);
    }
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

// A dark fir on a ridge, for a skyline.
QPainterPath fir(QPointF foot, double height)
{
    // The fir is three stacked triangles. Their bases sit 0.1, 0.34 and 0.58 of the height above
    // the foot, and each apex rises 0.5, 0.46 and 0.42 of the height above its base. 0.58 + 0.42 =
    // 1, so the top tier's apex lands exactly at full height: for height 34 it is at foot.y − 34.
    QPainterPath tree;
    const double width = height * 0.6;
    for (int tier = 0; tier < 3; ++tier) {
        const double base = foot.y() - height * (0.1 + tier * 0.24);
        // Half-widths are 0.3, 0.228 and 0.156 of the height, narrowing upward.
        const double half = width / 2 * (1 - tier * 0.24);
        tree = tree.united(polygonPath({{foot.x() - half, base},
                                        {foot.x(), base - height * (0.5 - tier * 0.04)},
                                        {foot.x() + half, base}}));
    }
    QPainterPath trunk;
    // The trunk is 2 units wide. It runs from 0.14 of the height up into the lowest tier down to
    // 0.02 of the height below the foot.
    trunk.addRect(QRectF(foot.x() - 1, foot.y() - height * 0.14, 2, height * 0.16));
    return tree.united(trunk);
}

} // namespace

// Every pixel is computed directly. The base green is scaled by a lightness factor that sums dye,
// fuzz, twill weave, random fleck and a vignette. For example, a lightness of 1.1 turns green 110
// into 121.
QImage drawTableCloth()
{
    // Green baize: a fine twill weave over slow, uneven dyeing and a little fuzz.
    QImage image = newImage(772, 464);
    // A constant seed; one value is drawn per pixel, in row order.
    Rng rng(0xba12e);
    const QColor base(26, 110, 54);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double lx = logical(x);
            const double ly = logical(y);
            const int px = logicalPixel(x);
            const int py = logicalPixel(y);
            const double dye = (fractalNoise(lx / 160.0, ly / 160.0, 4, 11) - 0.5) * 0.16;
            const double fuzz = (fractalNoise(lx / 3.0, ly / 3.0, 2, 12) - 0.5) * 0.14;
            // (px + py) % 4 gives diagonal stripes two pixels wide, alternately lighter and
            // darker. The (px − py) parity adds a faint checker on top.
            const double twill =
                ((px + py) % 4 < 2 ? 0.035 : -0.035) + ((px - py) & 1 ? 0.012 : 0);
            const double fleck = (rng.uniform() - 0.5) * 0.08;
            // dx and dy are −1 to 1 from the centre (386, 232) to the edges. The vignette starts
            // at dx² + dy² = 0.4 and reaches its full 0.16 darkening at the corners, where the sum
            // is 2.
            const double dx = (lx - 386.0) / 386.0;
            const double dy = (ly - 232.0) / 232.0;
            const double light = 1 + dye + fuzz + twill + fleck -
                                 0.16 * smoothStep(0.4, 2.0, dx * dx + dy * dy);
            // The lightness can exceed 1, so each channel is clamped to 0–255.
            line[x] = qRgb(std::clamp(int(base.red() * light), 0, 255),
                           std::clamp(int(base.green() * light), 0, 255),
                           std::clamp(int(base.blue() * light), 0, 255));
        }
    }
    return image;
}

// Diagonal stripes repeat every 64 logical units of x + y. Measured along the diagonal, that is a
// period of 64/√2 ≈ 45.25 units, with half ≈ 22.63. Phases below half form the light band and the
// rest the dark band; for example, x + y = 32 lands exactly on a boundary.
QImage drawTableBands()
{
    QImage image = newImage(556, 277);
    const QColor dark(18, 36, 104);
    const QColor light(92, 156, 226);
    constexpr double kPeriod = 64;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Distance along the diagonal, with edges softened over a pixel and a half.
            const double along = (logical(x) + logical(y)) / std::numbers::sqrt2;
            const double phase = std::fmod(along, kPeriod / std::numbers::sqrt2);
            const double half = kPeriod / std::numbers::sqrt2 / 2;
            // edge is the distance to the nearest boundary (phase 0, half or the period's end).
            // The smoothstep turns that distance into a soft ramp across about a pixel and a half.
            const double edge = std::min({std::abs(phase - half), phase, half * 2 - phase});
            const double soft = smoothStep(-0.75, 0.75, edge);
            const double t = phase < half ? 0.5 + 0.5 * soft : 0.5 - 0.5 * soft;
            QColor colour = mix(dark, light, t);
            // A faint sheen across each light band, like satin.
            const double inBand = phase < half ? std::sin(phase / half * kPi) : 0;
            // The sine sheen peaks at 8% brighter mid-band and is zero in the dark bands. The
            // whole picture also darkens by up to 10% towards the bottom row (y 277).
            colour = shade(colour, 1 + 0.08 * inBand - 0.1 * (logical(y) / 277.0));
            line[x] = colour.rgb();
        }
    }
    // The bands end at a dark selvedge under the points. The table stretches this picture
    // sideways (556 to 628 pixels), so the selvedge is placed in the table's pixels.
    constexpr double kStretch = 556.0 / 628.0;
    // 14 units left of the points column is 546 table pixels. Scaled back by 556/628 that gives a
    // selvedge at about 483.4 in this picture's units.
    const double selvedge = (kPointsColumnLeft - 14) * kStretch;
    QPainter painter(&image);
    const QRectF whole = logicalRect(image);
    QLinearGradient navy(0, 0, 0, whole.height());
    navy.setColorAt(0, QColor(16, 30, 88));
    navy.setColorAt(1, QColor(10, 20, 66));
    painter.fillRect(QRectF(selvedge, 0, whole.width() - selvedge, whole.height()), navy);
    painter.fillRect(QRectF(selvedge, 0, 2, whole.height()), light);
    painter.fillRect(QRectF(selvedge + 4, 0, 1, whole.height()), QColor(92, 156, 226, 140));
    return image;
}

// The painting is built in layers from back to front: a sunset gradient, the sun and its glow,
// three cloud bands, two ridges, then the backlit crag, the warriors and the cliff, then birds,
// and finally grain over everything.
QImage drawTablePainting()
{
    QImage image = newImage(640, 326);
    fillVertical(image, {{0, QColor(58, 18, 58)},
                         {0.28, QColor(150, 40, 52)},
                         {0.52, QColor(232, 100, 40)},
                         {0.68, QColor(255, 168, 64)},
                         {0.8, QColor(255, 206, 120)},
                         {1, QColor(255, 190, 100)}});
    {
        // This painter is scoped so that it has finished before cloudBand writes scanlines.
        QPainter painter(&image);
        antialiased(painter);
        glow(painter, QPointF(470, 214), 170, QColor(255, 230, 150, 200));
        painter.setBrush(QColor(255, 240, 190));
        painter.drawEllipse(QPointF(470, 214), 46, 46);
    }
    // The dark band is highest, a warm band sits in the middle and a pale one lies near the
    // horizon. Each has its own seed, so no two bands share a pattern.
    cloudBand(image, 10, 110, QColor(64, 14, 44, 235), 0.55, 21);
    cloudBand(image, 80, 170, QColor(255, 138, 84, 220), 0.45, 22);
    cloudBand(image, 150, 210, QColor(255, 226, 160, 200), 0.4, 23);
    {
        QPainter painter(&image);
        antialiased(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(190, 80, 70));
        // The farther, lighter ridge is drawn before the nearer, darker one, so the near ridge
        // covers the far ridge's foot.
        painter.drawPath(ridge(640, 232, 70, 30, 31, 326));
        painter.setBrush(QColor(120, 40, 56));
        painter.drawPath(ridge(640, 262, 60, 26, 32, 326));
        // The crag the two stand on, and the dark foreground.
        QPainterPath crag;
        crag.moveTo(140, 326);
        crag.cubicTo(180, 290, 210, 276, 250, 272);
        crag.lineTo(410, 272);
        crag.cubicTo(460, 276, 520, 300, 560, 326);
        crag.closeSubpath();
        const QColor body(34, 12, 26);
        const QColor rim(255, 150, 70);
        // The sun is up and to the right of the crag and warriors, so their rims shift right and
        // up. The cliff is at the right edge, beyond the sun, so its rim shifts left (−2, −1).
        drawBacklit(painter, crag.united(ridge(640, 314, 26, 14, 33, 326)), QPointF(1.5, -1.5),
                    rim, body);
        // Warriors and crag share the same body and rim colours, so where they overlap they read
        // as one silhouette.
        drawBacklit(painter, warriorWithSword(), QPointF(2, -1), rim, body);
        drawBacklit(painter, warriorWithSpear(), QPointF(2, -1), rim, body);
        // A cliff across the sun from the two keeps the lower points off the bright sky.
        drawBacklit(painter,
                    rockWall(QPointF(500, 326), QPointF(kPointsColumnLeft - 12, kLowerPointsTop - 30),
                             640, 326, 34),
                    QPointF(-2, -1), rim, body);
        // Birds far off against the sun.
        painter.setPen(QPen(QColor(60, 20, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Each bird is two quadratic curves meeting at its point, with wingtips 7 units out and 2
        // up. They are stroked, not filled.
        for (QPointF bird : {QPointF(520, 120), QPointF(540, 132), QPointF(506, 138),
                             QPointF(560, 112)}) {
            QPainterPath wings;
            wings.moveTo(bird + QPointF(-7, -2));
            wings.quadTo(bird + QPointF(-3, -4), bird);
            wings.quadTo(bird + QPointF(3, -4), bird + QPointF(7, -2));
            painter.drawPath(wings);
        }
    }
    // Grain goes on last, after the painter scope has ended, so it covers every layer.
    paintGrain(image, 0.16, 41, 4);
    return image;
}

// Built like the painting: a gradient, stars, sun, clouds, ridges, the backlit castle and cliff,
// lit windows and the sun's reflection in a lake. All coordinates are in 792×285 space.
QImage drawTableSkyline()
{
    // Low over the hills, between the castle and the cliff.
    const QPointF sun(478, 232);
    QImage image = newImage(792, 285);
    fillVertical(image, {{0, QColor(16, 22, 66)},
                         {0.35, QColor(84, 46, 116)},
                         {0.6, QColor(206, 86, 96)},
                         {0.78, QColor(255, 160, 84)},
                         {0.86, QColor(255, 208, 130)},
                         {1, QColor(255, 190, 110)}});
    {
        QPainter painter(&image);
        antialiased(painter);
        painter.setPen(Qt::NoPen);
        Rng rng(0x5ca1e);
        // 90 stars are placed in the top 90 units of the sky.
        for (int i = 0; i < 90; ++i) {
            const QPointF star(rng.uniform(0, 792), rng.uniform(0, 90));
            const double size = rng.uniform(0.4, 1.2);
            // Stars with x between 552 and 626 are skipped, which keeps the area behind the upper
            // points column clear.
            if (star.x() > kPointsColumnLeft - 8 && star.x() < kPointsColumnLeft + 66)
                continue; // no sparkle behind the upper points and money
            // Alpha fades with height above the horizon: 255 at y 0 down to 25 at y 90.
            painter.setBrush(QColor(255, 255, 240, int(255 * (1 - star.y() / 100))));
            painter.drawEllipse(star, size, size);
        }
        glow(painter, sun, 150, QColor(255, 220, 150, 220));
        painter.setBrush(QColor(255, 236, 180));
        painter.drawEllipse(sun, 28, 28);
    }
    // The clouds are drawn after the painter block has closed and before the next painter opens,
    // because cloudBand writes scanlines directly.
    cloudBand(image, 70, 150, QColor(120, 50, 110, 200), 0.45, 51);
    cloudBand(image, 150, 210, QColor(255, 130, 110, 190), 0.42, 52);
    {
        QPainter painter(&image);
        antialiased(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(150, 70, 110));
        // The far ridge is drawn before the near ridge; the castle's own base ridge at y 272 comes
        // after both.
        painter.drawPath(ridge(792, 238, 36, 10, 61, 285));
        painter.setBrush(QColor(90, 40, 84));
        painter.drawPath(ridge(792, 256, 24, 8, 62, 285));
        const QColor body(28, 14, 40);
        // The castle is united with its foreground ridge so the two share one rim, shifted right
        // towards the sun.
        drawBacklit(painter, castle().united(ridge(792, 272, 14, 6, 63, 285)), QPointF(1.5, -1),
                    QColor(255, 170, 110), body);
        // A cliff on the right, beyond the sun, darkens the sky behind the lower points.
        QPainterPath cliff =
            rockWall(QPointF(500, 285), QPointF(kPointsColumnLeft - 12, kLowerPointsTop - 24), 792,
                     285, 64);
        // Two firs stand on the cliff top: the one at x 578 is 34 tall and the one at 594 is 26.
        // Their feet sit just below the cliff's top line, so they unite with the rock.
        for (QPointF tree : {QPointF(578, 148), QPointF(594, 147)})
            cliff = cliff.united(fir(tree, tree.x() == 578 ? 34 : 26));
        // The cliff lies right of the sun at x 478, so its rim shifts left.
        drawBacklit(painter, cliff, QPointF(-1.5, -1), QColor(255, 170, 110), body);
        // Lamp-lit windows.
        painter.setBrush(QColor(255, 214, 120));
        // Each window is a 3.5×6 rounded rectangle whose top-left corner is at the listed point.
        // The points lie on the castle's walls and towers.
        for (QPointF window : {QPointF(300, 150), QPointF(312, 150), QPointF(324, 150),
                               QPointF(260, 196), QPointF(290, 200), QPointF(370, 198),
                               QPointF(220, 170), QPointF(412, 180), QPointF(317, 112)})
            painter.drawRoundedRect(QRectF(window, QSizeF(3.5, 6)), 1.5, 1.5);
        // A lake below catches the sun in broken streaks.
        for (int i = 0; i < 9; ++i) {
            // Nine streaks from y 276 to 284.8 are centred under the sun. Each shrinks and fades:
            // half-width 40 down to 12, alpha 150 down to 54.
            const double y = 276 + i * 1.1;
            const double half = 40 - i * 3.5;
            painter.setBrush(QColor(255, 200, 130, 150 - i * 12));
            painter.drawRoundedRect(QRectF(sun.x() - half, y, half * 2, 0.8), 0.4, 0.4);
        }
    }
    return image;
}

QImage drawTitle()
{
    QImage image = newImage(349, 250);
    // Deep green felt behind everything, lit from the upper left.
    {
        QPainter painter(&image);
        // The radial gradient is centred up and left at (110, 90), so the lower right is darkest.
        QRadialGradient felt(QPointF(110, 90), 300);
        felt.setColorAt(0, QColor(28, 110, 64));
        felt.setColorAt(1, QColor(6, 40, 24));
        painter.fillRect(image.rect(), felt);
    }
    // Grain is applied before the painter below is opened.
    paintGrain(image, 0.08, 71, 2);
    QPainter painter(&image);
    antialiased(painter);

    // Two cards fanned under the number: an ace and a ten make twenty-one.
    const auto card = [&](const QImage& face, QPointF centre, double angle) {
        // The painter is moved to the card's centre and rotated, so the card rotates about its
        // middle. save/restore keep each call from affecting later drawing.
        painter.save();
        painter.translate(centre);
        painter.rotate(angle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 90));
        // The 71×96 shadow is offset 2 units right and down from the card image at (−35.5, −48).
        painter.drawRoundedRect(QRectF(-33.5, -46, 71, 96), 5, 5);
        painter.drawImage(QPointF(-35.5, -48), cardWithClearCorners(face));
        painter.restore();
    };
    // The ten is drawn first, so the ace overlaps it.
    card(drawCardFace(Rank::Ten, Suit::Spades), QPointF(60, 168), -16);
    card(drawCardFace(Rank::Ace, Suit::Hearts), QPointF(112, 164), 12);

    // The number itself: gold with an inline, a dark edge and a shadow.
    QPainterPath number = textPath(Face::SerifBold, "21", 150, -6);
    number = fitted(number, QPointF(88, 92), 150, 118);
    QPainterPathStroker stroker;
    stroker.setWidth(7);
    stroker.setJoinStyle(Qt::RoundJoin);
    // A 7-wide stroke united with the glyphs gives an outline 3.5 units thick around the number.
    const QPainterPath edge = stroker.createStroke(number).united(number);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    // The drop shadow is drawn first at (4, 5), then the dark edge, then the gold glyphs over
    // both.
    painter.drawPath(edge.translated(4, 5));
    painter.setBrush(QColor(60, 26, 10));
    painter.drawPath(edge);
    const QRectF box = number.boundingRect();
    // The gold gradient runs top to bottom across the glyphs' bounding box, with a darker band at
    // its middle.
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0, QColor(255, 244, 180));
    gold.setColorAt(0.35, QColor(246, 196, 64));
    gold.setColorAt(0.5, QColor(190, 124, 24));
    gold.setColorAt(0.65, QColor(240, 186, 60));
    gold.setColorAt(1, QColor(255, 228, 140));
    painter.setBrush(gold);
    painter.drawPath(number);
    stroker.setWidth(9);
    // Subtracting a 9-wide stroke shrinks the glyphs by 4.5 units. Stroking that smaller shape
    // draws a pale inline inside each figure.
    const QPainterPath inner = number.subtracted(stroker.createStroke(number));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 250, 220, 200), 1.4));
    painter.drawPath(inner);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 240));
    // The sparkles are placed relative to the number's box, so they follow it wherever fitted()
    // puts it.
    painter.drawPath(sparklePath(QPointF(box.left() + 22, box.top() + 14), 9, 1.4));
    painter.drawPath(sparklePath(QPointF(box.right() - 10, box.top() + 40), 6, 1));

    // The window turns a card up here when the pointer passes (screens/form2.cpp); an empty
    // place waits for it, a little inside so the card hides it whole.
    const QRectF revealed(208, 64, kCardWidth, kCardHeight);
    // The place is 2.5 units inside the card's rectangle on every side. The dashed outline sits 2
    // units further in, with a faint diamond at its centre.
    const QRectF place = revealed.adjusted(2.5, 2.5, -2.5, -2.5);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(place, 4, 4);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(246, 214, 130, 110), 1, Qt::DashLine));
    painter.drawRoundedRect(place.adjusted(2, 2, -2, -2), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 214, 130, 70));
    painter.drawPath(suitPip(Suit::Diamonds, place.center(), 22));

    // Title above the card's place and credits below it, on the same centre line.
    const double columnX = revealed.center().x();
    // Draws one line of text centred on columnX. Its bounding box's centre is moved onto the
    // column, and it is shifted down by baseline, with a shadow at (1, 1.2).
    const auto line = [&](const QString& text, Face face, double size, double baseline,
                          const QColor& colour) {
        QPainterPath path = textPath(face, text, size);
        path.translate(columnX - path.boundingRect().center().x(), baseline);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 120));
        painter.drawPath(path.translated(1, 1.2));
        painter.setBrush(colour);
        painter.drawPath(path);
    };
    const QColor paleGold(246, 214, 130);
    const QColor cream(250, 244, 226);
    const QColor muted(170, 210, 180);
    line("Twenty-One", Face::SerifBoldItalic, 23, 36, paleGold);
    line("a card game against the bank", Face::SerifItalic, 10, 53, muted);
    // The four suits stand guard on both sides of the card's place.
    const Suit order[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // Indices 0 and 1 go 13 units left of the card, 2 and 3 13 units right. Even indices sit 14
    // above the centre and odd ones 14 below. Odd indices are Hearts and Diamonds, so they are the
    // ones painted red.
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? revealed.left() - 13 : revealed.right() + 13;
        const double y = revealed.center().y() + (i % 2 ? 14 : -14);
        painter.setBrush(i % 2 ? QColor(236, 80, 80) : cream);
        painter.drawPath(suitPip(order[i], QPointF(x, y), 9));
    }
    line("cards, code & music", Face::Sans, 9.5, 176, muted);
    line("the Twenty-One team", Face::SerifBold, 13, 193, cream);
    line("dealt with care since 2026", Face::Sans, 9.5, 210, muted);
    line(QString::fromUtf8("© 2026 the Twenty-One team"), Face::Sans, 8, 234, paleGold);

    // A fine double gold frame round the whole picture.
    painter.setBrush(Qt::NoBrush);
    // The outer 2-unit frame is 4 units in from each edge of the 349×250 picture. A thinner,
    // fainter frame sits 8.5 units in.
    painter.setPen(QPen(QColor(214, 170, 70), 2));
    painter.drawRect(QRectF(4, 4, 341, 242));
    painter.setPen(QPen(QColor(214, 170, 70, 150), 0.8));
    painter.drawRect(QRectF(8.5, 8.5, 332, 233));
    return image;
}

} // namespace picturegen
