/*
 * Paints the prize pictures, each into a fresh image from newImage that is returned by value. Each
 * one builds its scene back to front with a single QPainter. It calls the small helpers in the
 * anonymous namespace with coordinates in that image's own pixels. Chance comes from Rng objects
 * built with fixed seeds, so the order of draws inside a function decides where things land. The
 * painter is finished, by leaving a block or by end(), before vignette works on the finished
 * image.
 */
#include "art.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace picturegen {

namespace {

constexpr double kPi = std::numbers::pi;
// Multiplying degrees by kDegree gives radians; arcText divides radians by it to get back to
// degrees.
constexpr double kDegree = kPi / 180;

// Returns the point at the given angle and distance from centre. Angles are in degrees and turn
// clockwise on screen because Qt's y axis points down: polar((0,0), 10, 90) is about (0, 10),
// straight below, and -90 is straight up.
QPointF polar(QPointF centre, double radius, double degrees)
{
    return centre + QPointF(std::cos(degrees * kDegree), std::sin(degrees * kDegree)) * radius;
}

// Polished gold: bands of light and shade across the direction of the gradient.
QLinearGradient gold(QPointF from, QPointF to)
{
    // The stops go dark, bright, mid, dark, bright, dark, so a gradient laid across a shape reads
    // as curved metal. Callers pass from and to at the same y, spanning the shape's width, for
    // example (196,0) to (300,0) for the bowl, so the bands run vertically.
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, QColor(150, 96, 22));
    gradient.setColorAt(0.18, QColor(255, 232, 140));
    gradient.setColorAt(0.4, QColor(236, 176, 46));
    gradient.setColorAt(0.6, QColor(178, 114, 22));
    gradient.setColorAt(0.8, QColor(250, 208, 96));
    gradient.setColorAt(1, QColor(160, 100, 22));
    return gradient;
}

// This dark brown outlines the trophy's parts and the medal's ring, rim and star.
const QColor kGoldEdge(110, 62, 10);

// Fills a disc of radius length with b, then paints wedges of a over the odd sectors. With 28
// rays, sector i spans 360·i/28 degrees, so i = 1 covers about 12.9° to 25.7°, and 14 wedges are
// drawn. Callers pass even counts, so a and b alternate all the way round. An odd count would
// leave two b sectors side by side where 360° meets 0°.
void sunburst(QPainter& painter, QPointF centre, int rays, const QColor& a, const QColor& b,
              double length)
{
    // Only every other ray is drawn over a full disc, so no seams show between rays.
    painter.setPen(Qt::NoPen);
    painter.setBrush(b);
    painter.drawEllipse(centre, length, length);
    for (int i = 1; i < rays; i += 2) {
        const double from = 360.0 * i / rays;
        const double to = 360.0 * (i + 1) / rays;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(polar(centre, length, from));
        ray.lineTo(polar(centre, length, to));
        ray.closeSubpath();
        painter.setBrush(a);
        painter.drawPath(ray);
    }
}

// Scatters count pieces over area. About 15 in 100 are curled streamers and the rest are small
// rectangles whose height is cut by tilt; scale enlarges both kinds. A piece whose anchor falls
// inside keepClear is skipped, but pieces anchored just outside can still reach in.
void confetti(QPainter& painter, const QRectF& area, int count, std::uint64_t seed,
              const QRectF& keepClear, double scale = 1)
{
    // The index is drawn with below(7), which matches these seven entries. Adding a colour means
    // changing both.
    static const QColor colours[] = {QColor(236, 52, 72),  QColor(255, 210, 60),
                                     QColor(60, 200, 230), QColor(240, 90, 200),
                                     QColor(90, 210, 110), QColor(255, 255, 255),
                                     QColor(255, 140, 40)};
    Rng rng(seed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.uniform(area.left(), area.right()),
                         rng.uniform(area.top(), area.bottom()));
        const QColor colour = colours[rng.below(7)];
        const double angle = rng.uniform(0, 360);
        const double tilt = rng.uniform(0.3, 1.0); // pieces turning in the air look thinner
        const bool streamer = rng.uniform() < 0.15;
        // All five random values are drawn before this test. A skipped piece therefore uses up as
        // many numbers as a drawn one, and the pieces outside keepClear keep their places whatever
        // keepClear is.
        if (keepClear.contains(at))
            continue;
        painter.save();
        painter.translate(at);
        painter.rotate(angle);
        // The streamer is an S-curve from x = -12 to 14 times scale, stroked rather than filled.
        // The pen is set back to none afterwards so the next rectangle gets no outline.
        if (streamer) {
            QPainterPath curl;
            curl.moveTo(-12 * scale, 0);
            curl.cubicTo(-6 * scale, -8 * scale, 0, 8 * scale, 6 * scale, 0);
            curl.cubicTo(9 * scale, -4 * scale, 12 * scale, 2 * scale, 14 * scale, 0);
            painter.setPen(QPen(colour, 2.2 * scale, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(curl);
            painter.setPen(Qt::NoPen);
        } else {
            painter.setBrush(colour);
            // The rectangle is centred on the anchor: 6 × 4 at scale 1 and tilt 1, down to 6 × 1.2
            // at tilt 0.3.
            painter.drawRect(QRectF(-3 * scale, -2 * scale * tilt, 6 * scale, 4 * scale * tilt));
        }
        painter.restore();
    }
}

// The cup outline is symmetric about x = 248. The rim runs 52 to either side, from 196 to 300 at y
// = 38. The two curves meet in a point at (248, 134), just below the stem's top at y = 132, so the
// bowl drawn last covers the join.
QPainterPath trophyBowl()
{
    QPainterPath bowl;
    bowl.moveTo(196, 38);
    bowl.lineTo(300, 38);
    bowl.cubicTo(300, 98, 282, 126, 248, 134);
    bowl.cubicTo(214, 126, 196, 98, 196, 38);
    bowl.closeSubpath();
    return bowl;
}

// The trophy stands on the line x = 248; its red jewel sits on the stem's knot at the given height.
void drawTrophy(QPainter& painter, double knotY)
{
    // Everything is drawn in fixed coordinates round x = 248, and drawPrize moves the trophy
    // sideways with translate. Only the knot follows knotY; the stem stays between y = 132 and
    // 206, so a knotY outside that range leaves the knot off the stem.
    const QPen edge(kGoldEdge, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Plinth of dark wood with a gold plate.
    painter.setPen(QPen(QColor(30, 14, 8), 1.2));
    QLinearGradient wood(0, 222, 0, 258);
    wood.setColorAt(0, QColor(110, 56, 30));
    wood.setColorAt(1, QColor(54, 24, 12));
    painter.setBrush(wood);
    painter.drawRoundedRect(QRectF(192, 222, 112, 36), 3, 3);
    painter.setPen(edge);
    painter.setBrush(gold(QPointF(214, 0), QPointF(282, 0)));
    painter.drawRoundedRect(QRectF(216, 231, 64, 18), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 62, 10));
    // The lettering uses the same brown as kGoldEdge and is centred on the plate's middle, (248,
    // 240).
    painter.drawPath(centredText(Face::SerifBold, "WINNER", 10.5, QPointF(248, 240), 1.2));

    // Stepped foot, stem and the knot that carries a red jewel.
    painter.setPen(edge);
    painter.setBrush(gold(QPointF(204, 0), QPointF(292, 0)));
    // The foot is a trapezoid, 84 wide on the plinth at y 222 and narrowing to 64 at y 206, where
    // the stem lands.
    painter.drawPath(roundedPolygon(
        QPolygonF({QPointF(206, 222), QPointF(290, 222), QPointF(280, 206), QPointF(216, 206)}),
        2));
    QPainterPath stem;
    // The stem flares from 16 wide under the cup (240 to 256) to 48 at the foot (224 to 272).
    stem.moveTo(240, 132);
    stem.cubicTo(242, 150, 240, 180, 224, 206);
    stem.lineTo(272, 206);
    stem.cubicTo(256, 180, 254, 150, 256, 132);
    stem.closeSubpath();
    painter.setBrush(gold(QPointF(224, 0), QPointF(272, 0)));
    painter.drawPath(stem);
    painter.setBrush(gold(QPointF(234, 0), QPointF(262, 0)));
    painter.drawEllipse(QPointF(248, knotY), 14, 10);
    // Moving the gradient's centre 2 up and 2 left of the jewel puts its pale spot toward the
    // upper left, like a highlight.
    QRadialGradient ruby(QPointF(246, knotY - 2), 7);
    ruby.setColorAt(0, QColor(255, 140, 150));
    ruby.setColorAt(0.5, QColor(220, 20, 40));
    ruby.setColorAt(1, QColor(110, 0, 16));
    painter.setPen(QPen(kGoldEdge, 1));
    painter.setBrush(ruby);
    painter.drawEllipse(QPointF(248, knotY), 6, 6);

    // Handles: gold loops on both sides of the cup.
    for (int side : {-1, 1}) {
        QPainterPath handle;
        // side mirrors each offset about x = 248, so x(50) is 298 on the right and 198 on the
        // left. Both ends of each loop lie within the bowl's outline, and the bowl is painted
        // later, so the handles seem to come out from behind the cup.
        const auto x = [side](double offset) { return 248 + side * offset; };
        handle.moveTo(x(50), 52);
        handle.cubicTo(x(92), 44, x(92), 104, x(34), 110);
        // The stroker turns the open curve into an 8-wide closed outline. That outline can be
        // filled with gold and edged with the dark pen like the other parts, which a wide pen
        // alone would not give.
        QPainterPathStroker stroker;
        stroker.setWidth(8);
        stroker.setCapStyle(Qt::RoundCap);
        painter.setPen(edge);
        painter.setBrush(gold(QPointF(x(40), 40), QPointF(x(90), 110)));
        painter.drawPath(stroker.createStroke(handle));
    }

    // The cup, its mouth and an engraved 21.
    painter.setPen(edge);
    painter.setBrush(gold(QPointF(196, 0), QPointF(300, 0)));
    painter.drawPath(trophyBowl());
    // The mouth ellipse is 104 wide, the same as the rim at y 38. Being darker in the middle, it
    // reads as the inside of the cup.
    QRadialGradient mouth(QPointF(248, 40), 52);
    mouth.setColorAt(0, QColor(120, 70, 10));
    mouth.setColorAt(1, QColor(210, 150, 40));
    painter.setBrush(mouth);
    painter.drawEllipse(QPointF(248, 38), 52, 7.5);
    painter.setPen(Qt::NoPen);
    // A light copy offset by (0.8, 1) goes under the dark numerals. A bright edge shows along the
    // lower right of each stroke, like a cut catching light.
    const QPainterPath engraved = centredText(Face::SerifBold, "21", 40, QPointF(248, 82));
    painter.setBrush(QColor(255, 240, 180, 200));
    painter.drawPath(engraved.translated(0.8, 1));
    painter.setBrush(QColor(150, 90, 16));
    painter.drawPath(engraved);
    // A soft vertical highlight down the left of the bowl.
    QLinearGradient shine(206, 0, 226, 0);
    shine.setColorAt(0, QColor(255, 255, 255, 0));
    shine.setColorAt(0.5, QColor(255, 255, 240, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(shine);
    // The streak follows the bowl's left side from below the rim toward the point. Its gradient is
    // clear at x 206 and 226, so only the middle of the band shows.
    QPainterPath streak;
    streak.moveTo(206, 46);
    streak.lineTo(226, 46);
    streak.cubicTo(226, 84, 232, 106, 240, 120);
    streak.cubicTo(224, 110, 208, 86, 206, 46);
    painter.drawPath(streak);
}

// Draws in CompositionMode_Plus inside save/restore, so overlapping bursts and halos add up toward
// white and the caller's mode comes back afterwards. Each ray's angle is jittered by up to 4
// degrees, and its length is 75–100 % of radius. Pen and dot sizes follow radius: radius 210 gives
// a 3-wide trail and tip dots of radius about 2.6.
void firework(QPainter& painter, QPointF centre, double radius, const QColor& colour, int rays,
              std::uint64_t seed)
{
    Rng rng(seed);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    QColor halo = colour;
    halo.setAlpha(70);
    glow(painter, centre, radius * 0.9, halo);
    for (int i = 0; i < rays; ++i) {
        const double angle = 360.0 * i / rays + rng.uniform(-4, 4);
        const double length = radius * rng.uniform(0.75, 1.0);
        // Sparks fall a little as they fly out.
        const QPointF end = polar(centre, length, angle) + QPointF(0, length * 0.08);
        // The trail starts a quarter of the way out and fades from clear there to full colour at
        // the tip, so the centre holds only the halo.
        const QPointF start = polar(centre, length * 0.25, angle);
        QLinearGradient trail(start, end);
        QColor faint = colour;
        faint.setAlpha(0);
        trail.setColorAt(0, faint);
        trail.setColorAt(1, colour);
        painter.setPen(QPen(QBrush(trail), radius / 70, Qt::SolidLine, Qt::RoundCap));
        QPainterPath arc;
        arc.moveTo(start);
        // The control point stays on the straight ray at 70 % of its length while the end has
        // dropped by 8 % of length, so the curve bends downward near the tip.
        arc.quadTo(polar(centre, length * 0.7, angle), end);
        painter.drawPath(arc);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 240, 230));
        painter.drawEllipse(end, radius / 80, radius / 80);
        // A little glitter beyond some of the rays.
        if (rng.uniform() < 0.5) {
            painter.setBrush(colour);
            // The glitter lies 8 % beyond the tip and a little lower again, carrying on the fall.
            const QPointF spark = polar(centre, length * 1.08, angle) + QPointF(0, length * 0.12);
            painter.drawEllipse(spark, radius / 140, radius / 140);
        }
    }
    painter.restore();
}

// Lays buildings side by side from left until x passes right, so the last one can overrun right.
// Callers start and end past the image edges so the row has no gap at either side. Widths of
// 40–100 and heights of 70–260 are multiplied by scale, and every building stands on ground. About
// 3 in 10 get a roof box 40 % as wide and 18 × scale tall.
void cityBlock(QPainter& painter, double left, double right, double ground, std::uint64_t seed,
               const QColor& body, double scale)
{
    Rng rng(seed);
    double x = left;
    while (x < right) {
        const double width = rng.uniform(40, 100) * scale;
        const double height = rng.uniform(70, 260) * scale;
        // The brush is set again for every building because the window loop leaves it at a window
        // colour.
        painter.setPen(Qt::NoPen);
        painter.setBrush(body);
        painter.drawRect(QRectF(x, ground - height, width, height));
        if (rng.uniform() < 0.3) {
            painter.drawRect(QRectF(x + width * 0.3, ground - height - 18 * scale, width * 0.4,
                                    18 * scale));
        }
        // Lit windows in a grid, some dark.
        for (double wy = ground - height + 10 * scale; wy < ground - 10 * scale;
             wy += 14 * scale) {
            // Windows sit on a grid 11 wide and 14 high, times scale, inset from the walls. About
            // 45 % are skipped as dark. warmth lowers green and blue together, so lit windows
            // range from pale yellow to orange.
            for (double wx = x + 6 * scale; wx < x + width - 8 * scale; wx += 11 * scale) {
                if (rng.uniform() < 0.45)
                    continue;
                const int warmth = int(rng.uniform(0, 60));
                const int alpha = int(rng.uniform(120, 230));
                painter.setBrush(QColor(255, 220 - warmth, 140 - warmth, alpha));
                painter.drawRect(QRectF(wx, wy, 5 * scale, 7 * scale));
            }
        }
        // Each gap between buildings is 0 to 6 × scale.
        x += width + rng.uniform(0, 6) * scale;
    }
}

// tilt squashes the coin's height to radius × tilt to show it at a slant, and angle turns the
// whole coin. The translate and rotate are undone by restore, so callers pass image coordinates.
void drawCoin(QPainter& painter, QPointF centre, double radius, double tilt, double angle)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const double ry = radius * tilt;
    // Rim first, a touch lower, then the face.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 92, 16));
    // The rim is the same ellipse moved down by 12 % of radius and drawn first. The face covers
    // all of it except the lower edge, which reads as the coin's thickness.
    painter.drawEllipse(QPointF(0, radius * 0.12), radius, ry);
    QLinearGradient face(-radius, -ry, radius, ry);
    face.setColorAt(0, QColor(255, 236, 150));
    face.setColorAt(0.5, QColor(240, 180, 50));
    face.setColorAt(1, QColor(196, 130, 24));
    painter.setPen(QPen(QColor(170, 110, 20), radius * 0.06));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(0, 0), radius, ry);
    painter.setPen(QPen(QColor(200, 140, 30), radius * 0.05));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), radius * 0.72, ry * 0.72);
    painter.restore();
}

void drawGem(QPainter& painter, QPointF centre, double size, const QColor& colour)
{
    // A brilliant seen from above: a table and eight facets round it.
    QPolygonF outer;
    QPolygonF table;
    for (int i = 0; i < 8; ++i) {
        // The vertices start at 22.5 degrees and step by 45, so the octagon has flat edges at the
        // top, bottom and sides. The table is the same octagon at half size.
        outer << polar(centre, size, 22.5 + i * 45);
        table << polar(centre, size * 0.5, 22.5 + i * 45);
    }
    painter.setPen(QPen(shade(colour, 0.45), size * 0.06));
    for (int i = 0; i < 8; ++i) {
        QPolygonF facet;
        // Facet i joins outer edge i to the matching table edge, making a ring of eight
        // trapezoids.
        facet << outer[i] << outer[(i + 1) % 8] << table[(i + 1) % 8] << table[i];
        // The factor 0.7 + 0.5·sin(0.9i + 1) gives facet 0 about 1.12, facet 3 about 0.44 and
        // facet 4, the darkest, about 0.20. The facets therefore differ in brightness around the
        // stone.
        painter.setBrush(shade(colour, 0.7 + 0.5 * std::sin(i * 0.9 + 1)));
        painter.drawPolygon(facet);
    }
    // At 1.3, the table is lighter than any facet.
    painter.setBrush(shade(colour, 1.3));
    painter.drawPolygon(table);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawPath(sparklePath(centre + QPointF(-size * 0.2, -size * 0.25), size * 0.45,
                                 size * 0.06));
}

void arcText(QPainter& painter, const QString& text, Face face, double size, QPointF centre,
             double radius, double middleDegrees, bool bottom)
{
    // Letters stand on the circle; along the bottom they read left to right the other way round.
    double total = 0;
    std::vector<QPainterPath> glyphs;
    std::vector<double> widths;
    for (const QChar letter : text) {
        const QPainterPath glyph = textPath(face, QString(letter), size);
        glyphs.push_back(glyph);
        const double width =
            letter == ' ' ? size * 0.35 : glyph.boundingRect().width() + size * 0.12;
        widths.push_back(width);
        total += width;
    }
    double position = -total / 2;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const double middle = position + widths[i] / 2;
        // On the bottom arc the sign flips, so angles shrink as letters advance. Going from 90
        // toward 0 moves rightward along the bottom, so the text still reads left to right.
        const double degrees = middleDegrees + (bottom ? -1 : 1) * middle / radius / kDegree;
        painter.save();
        painter.translate(polar(centre, radius, degrees));
        // Adding 90 on top and subtracting 90 on the bottom leaves the rotation at zero at -90 and
        // at 90. Letters stand level at those points, and their tops face outward on the top arc
        // and inward on the bottom arc.
        painter.rotate(degrees + (bottom ? -90 : 90));
        const QRectF box = glyphs[i].boundingRect();
        // Centres the glyph on its arc point. On the bottom arc it is also pushed 0.72 × size
        // along its own down direction, which there points away from the centre.
        painter.translate(-box.center().x(), bottom ? size * 0.72 : 0);
        painter.drawPath(glyphs[i]);
        painter.restore();
        position += widths[i];
    }
}

} // namespace

QImage drawPrize()
{
    // The prize window blinks a circle 17 pixels across at (248, 160) (screens/form3.cpp); the
    // trophy's jewel lies right under its centre.
    const QPointF jewel(248 + 17 / 2.0, 160 + 17 / 2.0);
    QImage image = newImage(482, 271);
    {
        QPainter painter(&image);
        antialiased(painter);
        // The jewel point works out to (256.5, 168.5), and axis is its x. The trophy, drawn round
        // x = 248, is shifted by axis − 248 = 8.5, and knotY carries the 168.5, so the ruby lands
        // on that point.
        const double axis = jewel.x();
        // The burst reaches 600 from (256.5, 120). That is far beyond the farthest corner, (0,
        // 271), about 298 away, so the rays cover the whole 482 × 271 picture.
        sunburst(painter, QPointF(axis, 120), 28, QColor(64, 22, 96), QColor(92, 36, 132), 600);
        glow(painter, QPointF(axis, 120), 210, QColor(255, 214, 120, 170));
        // No piece is anchored in the box from x 188.5 to 358.5 and y 30 to 262, round the middle
        // of the shifted trophy.
        confetti(painter, QRectF(0, 0, 482, 271), 150, 0xc0ff,
                 QRectF(axis - 68, 30, 170, 232));
        painter.save();
        painter.translate(axis - 248, 0);
        drawTrophy(painter, jewel.y());
        painter.restore();
        // A glint in the eye of the right handle, for the curious to click.
        glow(painter, QPointF(312, 88), 16, QColor(255, 250, 210, 150));
        // The glint is drawn after restore, so (312, 88) is in image pixels and does not move with
        // the 8.5 trophy shift.
        painter.setBrush(QColor(255, 252, 230));
        painter.drawPath(sparklePath(QPointF(312, 88), 11, 1.6));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(QPointF(312, 88), 1.8, 1.8);
    }
    // This runs after the painter's block has closed, so painting is finished before vignette
    // works on the image.
    vignette(image, 0.35);
    return image;
}

// Paints a night skyline: sky, stars, rising trails, fireworks, two city rows with a tower and a
// dome between them, and then a river of reflections. A single Rng seeded 0xf1e serves the stars,
// the trail launch points, the ripples and the river glints, in that order. Adding or removing a
// draw early therefore moves everything drawn from it later; the fireworks and city rows use seeds
// of their own.
QImage drawPrizeTall()
{
    constexpr int kWidth = 978;
    constexpr int kHeight = 1255;
    constexpr double kGround = 1040;
    QImage image = newImage(kWidth, kHeight);
    QPainter painter(&image);
    antialiased(painter);
    QLinearGradient sky(0, 0, 0, kGround);
    sky.setColorAt(0, QColor(4, 4, 22));
    sky.setColorAt(0.6, QColor(18, 14, 58));
    sky.setColorAt(1, QColor(70, 34, 86));
    painter.fillRect(QRectF(0, 0, kWidth, kGround), sky);
    Rng rng(0xf1e);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        // Stars fill only the top 80 % of the sky, from y 0 to 832.
        const QPointF star(rng.uniform(0, kWidth), rng.uniform(0, kGround * 0.8));
        painter.setBrush(QColor(255, 255, 240, int(rng.uniform(60, 220))));
        const double size = rng.uniform(0.6, 1.8);
        painter.drawEllipse(star, size, size);
    }

    struct Burst {
        QPointF centre;
        double radius;
        QColor colour;
        int rays;
    };
    // Each entry gives a burst's centre, radius, colour and ray count. The same table drives the
    // trails, the fireworks and the river reflections.
    const Burst bursts[] = {
        {{300, 300}, 210, QColor(255, 90, 120), 90},  {{690, 230}, 170, QColor(120, 210, 255), 80},
        {{760, 560}, 190, QColor(255, 214, 90), 90},  {{210, 640}, 150, QColor(140, 255, 150), 70},
        {{500, 520}, 120, QColor(230, 130, 255), 60}, {{560, 820}, 110, QColor(255, 150, 60), 56},
        {{140, 240}, 80, QColor(255, 240, 200), 40},
    };
    // Rising trails first, then the bursts over them.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (const Burst& burst : bursts) {
        QPainterPath trail;
        // Each trail leaves the ground up to 60 px to either side of its burst. The control point
        // sits straight above the launch at half height, so the trail rises upright and then bends
        // into the burst centre.
        const QPointF launch(burst.centre.x() + rng.uniform(-60, 60), kGround);
        trail.moveTo(launch);
        trail.quadTo(QPointF(launch.x(), (launch.y() + burst.centre.y()) / 2), burst.centre);
        QLinearGradient fade(launch, burst.centre);
        fade.setColorAt(0, QColor(255, 200, 140, 0));
        fade.setColorAt(1, QColor(255, 220, 160, 120));
        painter.setPen(QPen(QBrush(fade), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(trail);
    }
    painter.restore();
    // Seeds run from 1 to 7 in table order, so the bursts get different jitter.
    std::uint64_t seed = 1;
    for (const Burst& burst : bursts)
        firework(painter, burst.centre, burst.radius, burst.colour, burst.rays, seed++);

    // The city: a far row in haze, a near row in black, and a tower with a spire.
    cityBlock(painter, -20, kWidth + 20, kGround, 0xc17a, QColor(40, 30, 70), 0.9);
    // The tower and dome are painted between the two rows, so the near row overlaps their bases.
    // The tower body is 46 wide and 420 tall, and its roof peaks 520 above ground. The 90-long
    // spire, from 600 to 510 above ground, runs 10 into the roof and carries a red light at its
    // top.
    painter.setBrush(QColor(16, 12, 32));
    painter.drawRect(QRectF(640, kGround - 420, 46, 420));
    painter.drawPath(roundedPolygon(
        QPolygonF({QPointF(630, kGround - 420), QPointF(696, kGround - 420),
                   QPointF(663, kGround - 520)}),
        2));
    painter.drawRect(QRectF(661, kGround - 600, 4, 90));
    painter.setBrush(QColor(255, 70, 70));
    painter.drawEllipse(QPointF(663, kGround - 600), 4, 4);
    QPainterPath dome;
    // The dome's centre lies on the top edge of the 160-wide hall painted right after it in the
    // same colour, so only the upper half of the ellipse shows.
    dome.addEllipse(QPointF(250, kGround - 250), 70, 66);
    painter.setBrush(QColor(16, 12, 32));
    painter.drawPath(dome);
    painter.drawRect(QRectF(170, kGround - 250, 160, 250));
    // The near row is darker and smaller, at scale 0.7, giving heights of 49 to 182.
    cityBlock(painter, -30, kWidth + 30, kGround, 0xc17b, QColor(12, 10, 24), 0.7);

    // River: a dark band whose ripples carry the colours of the sky above.
    QLinearGradient water(0, kGround, 0, kHeight);
    water.setColorAt(0, QColor(26, 18, 50));
    water.setColorAt(1, QColor(4, 4, 16));
    painter.fillRect(QRectF(0, kGround, kWidth, kHeight - kGround), water);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (const Burst& burst : bursts) {
        // There are forty streaks per burst, 5 apart, starting 6 below the ground, each shifted
        // sideways at random. spread grows from 0.4 to 0.985 of the radius going down, while alpha
        // falls from 110 to 2 on the last row. Each reflection widens and fades away from the
        // bank.
        for (int i = 0; i < 40; ++i) {
            const double y = kGround + 6 + i * 5;
            const double spread = burst.radius * (0.4 + i * 0.015);
            const double x = burst.centre.x() + rng.uniform(-spread, spread) * 0.8;
            QColor ripple = burst.colour;
            ripple.setAlpha(int(110 * (1 - i / 40.0)));
            painter.setPen(Qt::NoPen);
            painter.setBrush(ripple);
            painter.drawRoundedRect(QRectF(x - spread * 0.3, y, spread * 0.6, 1.6), 0.8, 0.8);
        }
    }
    // 220 warm glints lie 4 to 120 below the ground, each 6 to 18 long.
    for (int i = 0; i < 220; ++i) {
        const double x = rng.uniform(0, kWidth);
        const double y = kGround + rng.uniform(4, 120);
        painter.setBrush(QColor(255, 210, 130, int(rng.uniform(30, 110))));
        painter.drawRoundedRect(QRectF(x, y, rng.uniform(6, 18), 1.4), 0.7, 0.7);
    }
    painter.restore();
    // This painter was not opened in a block, so it is ended here and painting is finished before
    // the image is returned.
    painter.end();
    return image;
}

// Paints a treasure vault at 1024 × 768. A stone wall is written pixel by pixel first. Then one
// painter adds the floor, glow, light rays, open lid, heaped coins and gems, the chest body over
// the heap's base, and the spill on the floor. One Rng seeded 0x901d places the heaped coins and
// then the spilt ones.
QImage drawPrizeWide()
{
    constexpr int kWidth = 1024;
    constexpr int kHeight = 768;
    QImage image = newImage(kWidth, kHeight);
    // A vault wall of rough stone blocks.
    for (int y = 0; y < image.height(); ++y) {
        // The wall writes straight into each scan line before any painter is open. Blocks are 120
        // wide and 64 high in logicalPixel units, and odd rows shift by 60, half a block, so the
        // joints are staggered. In row 1, px = 130 gives bx = (130 + 60) % 120 = 70, inside a
        // block, while px = 60 gives bx = 0, a vertical joint.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int py = logicalPixel(y);
        const int row = py / 64;
        for (int x = 0; x < image.width(); ++x) {
            const int px = logicalPixel(x);
            const int offset = row % 2 ? 60 : 0;
            const int bx = (px + offset) % 120;
            const int by = py % 64;
            // A band 4 units wide at the left and top of each block is darkened to 55 % as mortar.
            const double mortar = (bx < 4 || by < 4) ? 0.55 : 1.0;
            const double stone =
                0.75 + 0.5 * fractalNoise(logical(x) / 40.0, logical(y) / 40.0, 4, 81);
            const double tint =
                0.9 + 0.2 * valueNoise((px + offset) / 120.0 + row * 7.3, row, 82);
            const double light = mortar * stone * tint;
            // The brown base (70, 54, 44) is scaled by light, and the clamps keep each channel
            // within 0..255 whatever the noise returns.
            line[x] = qRgb(std::clamp(int(70 * light), 0, 255), std::clamp(int(54 * light), 0, 255),
                           std::clamp(int(44 * light), 0, 255));
        }
    }
    {
        QPainter painter(&image);
        antialiased(painter);
        QLinearGradient floor(0, 560, 0, kHeight);
        floor.setColorAt(0, QColor(74, 50, 32));
        floor.setColorAt(1, QColor(30, 18, 10));
        painter.fillRect(QRectF(0, 560, kWidth, kHeight - 560), floor);
        painter.setPen(QPen(QColor(24, 14, 8), 2));
        // Floor joints are 70 apart on the back edge at y 560 and 170 apart at the bottom, fanning
        // out from x = 512 for perspective. The cross lines at 600, 650 and 712 grow further apart
        // toward the viewer.
        for (int i = -10; i <= 10; ++i)
            painter.drawLine(QPointF(512 + i * 70, 560), QPointF(512 + i * 170, kHeight));
        for (double y : {600.0, 650.0, 712.0})
            painter.drawLine(QPointF(0, y), QPointF(kWidth, y));

        glow(painter, QPointF(520, 380), 520, QColor(255, 180, 80, 150));

        // Light pouring up out of the chest.
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        // Nine 6-degree wedges fan from 60 left to 60 right of straight up, in 15-degree steps.
        // Each has a narrow base from x 500 to 540 at y 420 and fades upward, and Plus mode lets
        // the overlaps brighten.
        for (int i = 0; i < 9; ++i) {
            const double spread = -60 + i * 15;
            QPainterPath ray;
            ray.moveTo(500, 420);
            ray.lineTo(polar(QPointF(520, 420), 600, -90 + spread - 3));
            ray.lineTo(polar(QPointF(520, 420), 600, -90 + spread + 3));
            ray.lineTo(540, 420);
            ray.closeSubpath();
            QLinearGradient fade(520, 420, 520, 0);
            fade.setColorAt(0, QColor(255, 210, 120, 60));
            fade.setColorAt(1, QColor(255, 210, 120, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(fade);
            painter.drawPath(ray);
        }
        painter.restore();

        const QColor woodDark(70, 34, 14);
        const QColor brass(206, 150, 50);
        const QPen edge(QColor(30, 14, 6), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

        // Lid, thrown back: we see its velvet lining inside a wooden rim.
        QPainterPath lid;
        lid.moveTo(372, 420);
        lid.lineTo(352, 236);
        lid.cubicTo(430, 196, 660, 196, 736, 236);
        lid.lineTo(744, 420);
        lid.closeSubpath();
        painter.setPen(edge);
        QLinearGradient lidWood(0, 200, 0, 420);
        lidWood.setColorAt(0, QColor(120, 62, 26));
        lidWood.setColorAt(1, QColor(84, 40, 16));
        painter.setBrush(lidWood);
        painter.drawPath(lid);
        // The lining is the lid outline inset by about 20 at each side, so a band of the wood
        // shows as a rim.
        QPainterPath lining;
        lining.moveTo(392, 420);
        lining.lineTo(374, 254);
        lining.cubicTo(440, 222, 650, 222, 716, 254);
        lining.lineTo(724, 420);
        lining.closeSubpath();
        QLinearGradient velvet(0, 230, 0, 420);
        velvet.setColorAt(0, QColor(170, 30, 44));
        velvet.setColorAt(1, QColor(90, 10, 22));
        painter.setBrush(velvet);
        painter.drawPath(lining);
        painter.setPen(QPen(brass, 10));
        painter.drawLine(QPointF(420, 236), QPointF(434, 420));
        painter.drawLine(QPointF(680, 236), QPointF(674, 420));

        // The hoard, heaped higher than the rim.
        Rng rng(0x901d);
        std::vector<std::pair<QPointF, double>> coins;
        // Places 420 coins over a mound. u in -1..1 gives x from 350 to 720. The heap's top at
        // that x is 360 + 70u², peaking at 360 in the middle and dropping to 430 at the sides.
        // Each coin's y is drawn between that top and 440.
        for (int i = 0; i < 420; ++i) {
            const double u = rng.uniform(-1, 1);
            const double x = 535 + u * 185;
            const double top = 360 + 70 * u * u;
            const double y = rng.uniform(top, 440);
            coins.emplace_back(QPointF(x, y), rng.uniform(0, 1));
        }
        // Sorting by y paints the higher coins first, so lower ones, nearer the viewer, overlap
        // them.
        std::sort(coins.begin(), coins.end(),
                  [](const auto& a, const auto& b) { return a.first.y() < b.first.y(); });
        for (const auto& [at, spin] : coins)
            drawCoin(painter, at, 17, 0.42 + 0.2 * spin, -20 + 40 * spin);
        // The gems go on after the coins, so they sit on top of the heap.
        drawGem(painter, QPointF(480, 384), 18, QColor(220, 30, 50));
        drawGem(painter, QPointF(600, 392), 15, QColor(40, 180, 90));
        drawGem(painter, QPointF(548, 366), 13, QColor(60, 110, 240));
        drawGem(painter, QPointF(648, 420), 12, QColor(160, 60, 220));

        // Chest body: front, side and brass bands with rivets.
        QPainterPath side;
        side.moveTo(694, 440);
        side.lineTo(744, 420);
        side.lineTo(744, 610);
        side.lineTo(694, 642);
        side.closeSubpath();
        painter.setPen(edge);
        painter.setBrush(woodDark);
        painter.drawPath(side);
        QLinearGradient front(0, 440, 0, 642);
        front.setColorAt(0, QColor(150, 80, 34));
        front.setColorAt(1, QColor(90, 44, 18));
        painter.setBrush(front);
        // The front starts at y 440, the lowest coin centre, and is painted after the heap, so it
        // hides the coins' lower halves. The 16-high band from 436 covers the seam.
        painter.drawRect(QRectF(330, 440, 364, 202));
        painter.setPen(QPen(QColor(60, 28, 10), 2));
        for (double y : {490.0, 540.0, 590.0})
            painter.drawLine(QPointF(332, y), QPointF(692, y));
        painter.setPen(edge);
        painter.setBrush(gold(QPointF(330, 0), QPointF(694, 0)));
        for (double x : {346.0, 660.0})
            painter.drawRect(QRectF(x, 440, 20, 202));
        painter.drawRect(QRectF(330, 436, 364, 16));
        painter.setBrush(QColor(255, 220, 130));
        painter.setPen(Qt::NoPen);
        for (double x : {356.0, 670.0})
            for (double y : {470.0, 520.0, 570.0, 620.0})
                painter.drawEllipse(QPointF(x, y), 3.5, 3.5);
        painter.setPen(edge);
        painter.setBrush(gold(QPointF(480, 470), QPointF(544, 560)));
        // Paints the lock plate, then a keyhole made of a round top over a tapering slot.
        painter.drawRoundedRect(QRectF(482, 470, 60, 76), 8, 8);
        painter.setBrush(QColor(30, 14, 6));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(512, 498), 7, 7);
        painter.drawPath(roundedPolygon(
            QPolygonF({QPointF(507, 500), QPointF(517, 500), QPointF(520, 526), QPointF(504, 526)}),
            1));

        // A string of pearls hangs over the front edge, and coins lie spilt on the floor.
        for (int i = 0; i <= 26; ++i) {
            const double t = i / 26.0;
            const QPointF pearl(560 + t * 110, 444 + std::sin(t * kPi) * 80);
            QRadialGradient sheen(pearl + QPointF(-2, -2), 7);
            sheen.setColorAt(0, QColor(255, 255, 255));
            sheen.setColorAt(1, QColor(200, 190, 200));
            painter.setBrush(sheen);
            painter.drawEllipse(pearl, 5.5, 5.5);
        }
        // Spilt coins take the next numbers from the same rng, after the heap's 420 coins. Each
        // gets a soft shadow offset by (3, 6) before the coin itself.
        std::vector<std::pair<QPointF, double>> spilt;
        for (int i = 0; i < 46; ++i) {
            const QPointF at(rng.uniform(250, 820), rng.uniform(655, 750));
            spilt.emplace_back(at, rng.uniform(0, 1));
        }
        std::sort(spilt.begin(), spilt.end(),
                  [](const auto& a, const auto& b) { return a.first.y() < b.first.y(); });
        for (const auto& [at, spin] : spilt) {
            painter.setBrush(QColor(0, 0, 0, 90));
            painter.drawEllipse(at + QPointF(3, 6), 18, 6);
            drawCoin(painter, at, 18, 0.3 + 0.15 * spin, -10 + 20 * spin);
        }
        // Two short stacks beside the chest.
        for (const auto& [x, count] : {std::pair{250.0, 7}, std::pair{790.0, 10}}) {
            // Stacks are built from the bottom up: 7 high at x 250 and 10 at x 790. Each coin is 7
            // higher than the last, so it covers the one below.
            for (int i = 0; i < count; ++i)
                drawCoin(painter, QPointF(x, 660 - i * 7), 22, 0.32, 0);
        }
        drawGem(painter, QPointF(300, 720), 14, QColor(220, 30, 50));
        drawGem(painter, QPointF(742, 716), 12, QColor(60, 110, 240));

        painter.setBrush(QColor(255, 255, 235));
        // The glints are painted last so they lie over the coins, gems and chest.
        for (QPointF glint : {QPointF(470, 356), QPointF(600, 366), QPointF(640, 400),
                              QPointF(420, 420), QPointF(560, 440), QPointF(790, 590),
                              QPointF(260, 612)})
            painter.drawPath(sparklePath(glint, 14, 2));
    }
    // The vignette runs once the painter's block has closed.
    vignette(image, 0.45);
    return image;
}

// Paints a medal on a ribbon against blue velvet at 640 × 480, centred at (320, 240). Layers go
// background and sparkles, two ribbon straps, jump ring, then the medal's shadow, rim, field,
// beading, curved lettering, laurels and star, each over the last.
QImage drawBigPrize()
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 480;
    const QPointF centre(320, 240);
    QImage image = newImage(kWidth, kHeight);
    {
        QPainter painter(&image);
        antialiased(painter);
        QRadialGradient velvet(centre, 420);
        velvet.setColorAt(0, QColor(44, 70, 160));
        velvet.setColorAt(1, QColor(6, 10, 40));
        painter.fillRect(image.rect(), velvet);
        // Colour b is fully clear, so only the faint white wedges of a show over the velvet.
        sunburst(painter, centre, 36, QColor(255, 255, 255, 10), QColor(255, 255, 255, 0), 500);
        Rng rng(0xb16);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            const QPointF at(rng.uniform(0, kWidth), rng.uniform(0, kHeight));
            // Sparkles within 150 of the centre are skipped, clear of the medal's 112 radius. The
            // test comes after the position draws but before the alpha and size draws, so a
            // skipped sparkle uses fewer numbers than a drawn one.
            if (std::hypot(at.x() - centre.x(), at.y() - centre.y()) < 150)
                continue;
            painter.setBrush(QColor(255, 240, 200, int(rng.uniform(90, 220))));
            painter.drawPath(sparklePath(at, rng.uniform(3, 9), 0.8));
        }

        // Ribbon: two striped straps meeting behind the medal.
        const auto strap = [&](QPointF topA, QPointF topB, QPointF bottomB, QPointF bottomA) {
            const auto band = [&](double from, double to, const QColor& colour) {
                const auto at = [](QPointF a, QPointF b, double t) { return a + (b - a) * t; };
                QPolygonF part;
                part << at(topA, topB, from) << at(topA, topB, to) << at(bottomA, bottomB, to)
                     << at(bottomA, bottomB, from);
                painter.setBrush(colour);
                painter.drawPolygon(part);
            };
            painter.setPen(Qt::NoPen);
            band(0, 1, QColor(196, 24, 40));
            band(0.38, 0.62, QColor(250, 250, 250));
            band(0.44, 0.56, QColor(30, 70, 180));
            QLinearGradient fold((topA + topB) / 2, (bottomA + bottomB) / 2);
            fold.setColorAt(0, QColor(0, 0, 0, 0));
            fold.setColorAt(1, QColor(0, 0, 0, 110));
            painter.setBrush(fold);
            QPolygonF whole;
            whole << topA << topB << bottomB << bottomA;
            painter.drawPolygon(whole);
        };
        // The straps start at y −2 so they run off the top edge, and they cross lower down. The
        // second strap, from the right, is painted over the first. Both end near y 150, below the
        // medal's top at 128, so the medal hides their ends.
        strap(QPointF(196, -2), QPointF(276, -2), QPointF(350, 150), QPointF(292, 150));
        strap(QPointF(364, -2), QPointF(444, -2), QPointF(348, 150), QPointF(290, 150));

        // Jump ring, then the medal with its rim, beading, lettering and a raised star.
        painter.setPen(QPen(kGoldEdge, 2));
        painter.setBrush(Qt::NoBrush);
        // The ring is an ellipse outline turned into a 7-wide filled stroke, so it gets a gold
        // fill and an outline. Its lower part, below y 128, is covered when the medal is painted.
        QPainterPathStroker ringStroke;
        ringStroke.setWidth(7);
        QPainterPath ring;
        ring.addEllipse(QPointF(320, 126), 14, 10);
        painter.setBrush(gold(QPointF(306, 116), QPointF(334, 136)));
        painter.drawPath(ringStroke.createStroke(ring));

        painter.setBrush(QColor(0, 0, 0, 110));
        painter.setPen(Qt::NoPen);
        // The shadow is 2 larger than the rim and offset by (6, 8), so it shows only at the lower
        // right.
        painter.drawEllipse(centre + QPointF(6, 8), 114, 114);
        painter.setPen(QPen(kGoldEdge, 2));
        painter.setBrush(gold(centre + QPointF(-110, -110), centre + QPointF(110, 110)));
        painter.drawEllipse(centre, 112, 112);
        QRadialGradient field(centre + QPointF(-30, -40), 160);
        field.setColorAt(0, QColor(255, 226, 120));
        field.setColorAt(0.6, QColor(222, 160, 40));
        field.setColorAt(1, QColor(170, 106, 20));
        painter.setBrush(field);
        painter.setPen(QPen(QColor(130, 80, 14), 1.5));
        // The field's radius of 94 inside the rim's 112 leaves an 18-wide band of rim. The 60
        // beads, at 6-degree steps on radius 103, sit in that band.
        painter.drawEllipse(centre, 94, 94);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 236, 160));
        for (int i = 0; i < 60; ++i)
            painter.drawEllipse(polar(centre, 103, i * 6), 2.2, 2.2);

        painter.setBrush(QColor(120, 70, 12));
        // The top text is centred straight up on radius 70, and the bottom text is centred
        // straight down on radius 84, both in the current brown brush. The small stars at 0 and
        // 180 degrees sit between the two lines, at either side.
        arcText(painter, "TWENTY-ONE", Face::SerifBold, 19, centre, 70, -90, false);
        arcText(painter, "GRAND PRIZE", Face::SerifBold, 15, centre, 84, 90, true);
        for (double degrees : {0.0, 180.0})
            painter.drawPath(starPath(polar(centre, 78, degrees), 6, 2.4, 5));

        // Laurel sprigs either side of the star, growing up from the foot.
        for (int side : {-1, 1}) {
            QPainterPath stem;
            // arcMoveTo and arcTo count degrees anticlockwise with y up, the opposite sense to
            // polar. So −90 − side·24 here and the leaves' 90 + side·(30 + 17i) both start near
            // the bottom on the same side. The stem runs from 24 to 124 degrees away from the
            // bottom, and the six leaf pairs sit from 30 to 115 degrees along the same radius of
            // 56.
            stem.arcMoveTo(QRectF(centre - QPointF(56, 56), QSizeF(112, 112)), -90 - side * 24);
            stem.arcTo(QRectF(centre - QPointF(56, 56), QSizeF(112, 112)), -90 - side * 24,
                       -side * 100);
            painter.setPen(QPen(QColor(150, 92, 16), 1.6));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(stem);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(150, 92, 16));
            for (int i = 0; i < 6; ++i) {
                const double degrees = 90 + side * (30 + i * 17);
                // heading is the direction along the stem at that point, and the two leaves splay
                // 38 degrees off it each way. Each ellipse is centred 6 along its own axis, so one
                // end of the leaf touches the stem.
                const double heading = degrees + side * 90;
                for (int flip : {-1, 1}) {
                    painter.save();
                    painter.translate(polar(centre, 56, degrees));
                    painter.rotate(heading + flip * 38);
                    painter.drawEllipse(QPointF(6, 0), 6.5, 2.6);
                    painter.restore();
                }
            }
        }

        // The star: each point split into a lit and a shaded facet, like struck metal.
        const double outer = 34;
        const double inner = 14;
        // The tips start straight up and step by 72 degrees, with inner corners 36 degrees to each
        // side at radius 14. The half from the left corner to the tip is lit, and the other half
        // is shaded.
        for (int i = 0; i < 5; ++i) {
            const double tip = -90 + i * 72;
            const QPointF point = polar(centre, outer, tip);
            const QPointF left = polar(centre, inner, tip - 36);
            const QPointF right = polar(centre, inner, tip + 36);
            painter.setPen(QPen(kGoldEdge, 1));
            painter.setBrush(QColor(255, 238, 160));
            painter.drawPolygon(QPolygonF({centre, left, point}));
            painter.setBrush(QColor(206, 140, 30));
            painter.drawPolygon(QPolygonF({centre, point, right}));
        }
        // The glow and sparkle sit just inside the top tip, 32 from the centre.
        glow(painter, polar(centre, outer - 2, -90), 22, QColor(255, 255, 230, 170));
        painter.setBrush(QColor(255, 255, 245));
        painter.drawPath(sparklePath(polar(centre, outer - 2, -90), 13, 1.6));
    }
    // The vignette runs after the painter's block has closed.
    vignette(image, 0.3);
    return image;
}

} // namespace picturegen
