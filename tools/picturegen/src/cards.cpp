/*
 * Draws the card pictures: a face for each rank and suit, plus the back designs, each on a
 * kCardWidth by kCardHeight canvas from newImage. Every picture starts as blankCard, is painted
 * with index labels and pips, an ace wreath or a court figure, and ends in clearCorners, which
 * turns everything outside the rounded card outline into the corner-key colour.
 * cardWithClearCorners later swaps that key for transparency. Court cards paint only the upper
 * half-figure and copy it, rotated, into the lower half pixel by pixel. Number cards and aces
 * paint both corner indices directly.
 */
#include "art.h"
#include "pictures.h"
#include "people.h"
#include "suits.h"

#include "assets/picture_list.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace picturegen {

namespace {

// The key colour marks the cleared corners. clearCorners rejects any card where this colour
// appears inside the outline, because cardWithClearCorners would otherwise make that spot
// transparent as well.
const QColor kCornerKey(assets::kCardCornerKey.red, assets::kCardCornerKey.green,
                       assets::kCardCornerKey.blue);
const QColor kOutline(52, 52, 60);
const QColor kFrameLine(44, 48, 84);
const QColor kSkin(246, 208, 172);
const QColor kSkinShadow(222, 168, 130);
const QColor kInk(36, 28, 32);
const QColor kGold(236, 184, 44);
const QColor kGoldDark(160, 110, 20);

// Index layout in logical pixels: the rank label's baseline is at kIndexTop + kIndexCapHeight =
// 14, centred on x = 8.5 and at most 12.5 wide. Its suit pip is centred 21.5 down and is 8 high.
constexpr double kIndexCentreX = 8.5;
constexpr double kIndexTop = 4;
constexpr double kIndexCapHeight = 10;
constexpr double kIndexMaxWidth = 12.5;
constexpr double kIndexPipCentreY = 21.5;
constexpr double kIndexPipHeight = 8;
constexpr double kPipHeight = 13;

// Centre of the card in logical pixels. It is the turning point for the second index, and it
// decides which pips stand upside down.
const QPointF kCardCentre(kCardWidth / 2.0, kCardHeight / 2.0);

QString rankLabel(Rank rank)
{
    // Court ranks and the ace get single Cyrillic letters, and the number ranks their numerals.
    // The empty result after the switch comes only from a value outside the enum.
    switch (rank) {
    case Rank::Ace:
        return QString::fromUtf8("Т");
    case Rank::Jack:
        return QString::fromUtf8("В");
    case Rank::Queen:
        return QString::fromUtf8("Д");
    case Rank::King:
        return QString::fromUtf8("К");
    case Rank::Six:
        return "6";
    case Rank::Seven:
        return "7";
    case Rank::Eight:
        return "8";
    case Rank::Nine:
        return "9";
    case Rank::Ten:
        return "10";
    }
    return {};
}

QPainterPath indexLabel(Rank rank)
{
    // Every label shares the cap height of В so digits and letters line up; only "10" is
    // narrowed to stay inside the corner column.
    constexpr double kDesignSize = 40;
    // Cap height is measured from the ink box of В at a large design size and then scaled. For
    // example, if В measures 30 units, every label is scaled vertically by 10/30 = 1/3.
    const double capHeight = textPath(Face::SansBold, QString::fromUtf8("В"), kDesignSize)
                                 .boundingRect()
                                 .height();
    const double scale = kIndexCapHeight / capHeight;
    // Tracking of −2 design units tightens labels with more than one glyph, such as "10", before
    // they are measured.
    QPainterPath path = textPath(Face::SansBold, rankLabel(rank), kDesignSize, -2);
    const QRectF box = path.boundingRect();
    // The width is squeezed only when the scaled label would be wider than 12.5; e.g. a box 40
    // wide at scale 1/3 would be 13.3 wide, so scaleX drops to 12.5/40 = 0.3125 while the height
    // keeps 1/3.
    const double scaleX = std::min(scale, kIndexMaxWidth / box.width());
    QTransform transform;
    // The path's baseline (y = 0) is placed at y = 14, and the box's horizontal centre at x = 8.5.
    // Nothing is centred vertically, so all labels sit on one baseline.
    transform.translate(kIndexCentreX, kIndexTop + kIndexCapHeight);
    transform.scale(scaleX, scale);
    transform.translate(-box.center().x(), 0);
    return transform.map(path);
}

QImage blankCard(const QColor& face)
{
    // Edge pixels blend towards the outline, never towards the key, so no key tint lines the card.
    QImage image = newImage(kCardWidth, kCardHeight, kOutline);
    QPainter painter(&image);
    antialiased(painter);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(face);
    // A 1-wide stroke at an inset of 0.5 puts the outline on the outermost pixel ring. Its radius
    // of 5 on the inset rectangle follows the 5.5 radius that clearCorners uses on the full
    // rectangle.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 5, 5);
    return image;
}

// A one-bit edge: a pixel at least half covered by the card's outer outline stays, every other
// pixel becomes the key, which the game shows as clear.
QImage clearCorners(QImage image)
{
    // The mask takes the image's device pixel ratio, so logical card coordinates can be used for
    // the path and the mask lines up with the canvas at any pixel ratio.
    QImage coverage(image.size(), QImage::Format_Alpha8);
    coverage.setDevicePixelRatio(image.devicePixelRatio());
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        antialiased(painter);
        QPainterPath card;
        card.addRoundedRect(QRectF(0, 0, kCardWidth, kCardHeight), 5.5, 5.5);
        painter.fillPath(card, Qt::black);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Below 128 alpha a pixel counts as outside the card and becomes the key. A pixel kept
            // inside must not already equal the key, or removing the key later would make a hole
            // in the picture, so such a card is rejected with an exception.
            if (qAlpha(coverage.pixel(x, y)) < 128)
                image.setPixelColor(x, y, kCornerKey);
            else if (image.pixelColor(x, y).rgb() == kCornerKey.rgb())
                throw std::runtime_error("the corner key colour turned up inside a card");
        }
    }
    return image;
}

void drawIndex(QPainter& painter, Rank rank, Suit suit)
{
    // Paints the top-left index only, with the label and the pip in the suit colour. The painter
    // is left with no pen and that brush.
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColour(suit));
    painter.drawPath(indexLabel(rank));
    painter.drawPath(suitPip(suit, QPointF(kIndexCentreX, kIndexPipCentreY), kIndexPipHeight));
}

void drawBothIndices(QPainter& painter, Rank rank, Suit suit)
{
    drawIndex(painter, rank, suit);
    painter.save();
    // Turning about the card's centre maps pixels exactly onto pixels, so both corners match.
    painter.translate(kCardCentre);
    // Translate, rotate, translate back amounts to a 180-degree turn about kCardCentre, which
    // sends a point (x, y) to (width − x, height − y).
    painter.rotate(180);
    painter.translate(-kCardCentre);
    drawIndex(painter, rank, suit);
    painter.restore();
}

std::vector<QPointF> pipPositions(Rank rank)
{
    // The pip grid in logical pixels: outer columns at x 22.5 and 48.5 and a middle column at
    // 35.5. Rows run from 16 to 80 with the centre at 48, and kUpper and kLower split that span
    // into thirds at about 37.3 and 58.7.
    constexpr double kLeft = 22.5;
    constexpr double kRight = 48.5;
    constexpr double kMiddle = 35.5;
    constexpr double kTop = 16;
    constexpr double kBottom = 80;
    constexpr double kCentre = 48;
    constexpr double kUpper = kTop + (kBottom - kTop) / 3;
    constexpr double kLower = kBottom - (kBottom - kTop) / 3;
    std::vector<QPointF> pips;
    // Adds one pip to each outer column for every listed row, so Six gets 6 pips, Nine 8 plus 1
    // and Ten 8 plus 2.
    const auto columns = [&](std::initializer_list<double> rows) {
        for (double y : rows) {
            pips.emplace_back(kLeft, y);
            pips.emplace_back(kRight, y);
        }
    };
    switch (rank) {
    case Rank::Six:
        columns({kTop, kCentre, kBottom});
        break;
    case Rank::Seven:
        columns({kTop, kCentre, kBottom});
        pips.emplace_back(kMiddle, (kTop + kCentre) / 2);
        break;
    case Rank::Eight:
        columns({kTop, kCentre, kBottom});
        pips.emplace_back(kMiddle, (kTop + kCentre) / 2);
        pips.emplace_back(kMiddle, (kCentre + kBottom) / 2);
        break;
    case Rank::Nine:
        columns({kTop, kUpper, kLower, kBottom});
        pips.emplace_back(kMiddle, kCentre);
        break;
    case Rank::Ten:
        columns({kTop, kUpper, kLower, kBottom});
        pips.emplace_back(kMiddle, (kTop + kUpper) / 2);
        pips.emplace_back(kMiddle, (kLower + kBottom) / 2);
        break;
    // The ace and court ranks get no pips here; they have their own drawing routines.
    default:
        break;
    }
    return pips;
}

void drawNumberCard(QPainter& painter, Rank rank, Suit suit)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColour(suit));
    for (QPointF centre : pipPositions(rank)) {
        // Pips below the middle stand on their heads, as on any printed deck.
        const bool upsideDown = centre.y() > kCardCentre.y() + 0.5;
        painter.drawPath(suitPip(suit, centre, kPipHeight, upsideDown));
    }
}

void drawAce(QPainter& painter, Suit suit)
{
    const QColor colour = suitColour(suit);
    const QPointF centre = kCardCentre;

    // A laurel wreath round the big pip: small leaves along two arcs that meet at the foot.
    constexpr double kRadiusX = 25;
    constexpr double kRadiusY = 34;
    const QColor leaf(76, 128, 60);
    painter.setPen(QPen(QColor(96, 80, 40), 0.8));
    painter.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath stem;
        // 38 points per stem, starting 12 degrees to either side of straight down and running to
        // 12 + 37 × 3.4 = 137.8 degrees.
        for (int i = 0; i <= 37; ++i) {
            const double angle = (90 + side * (12 + i * 3.4)) * std::numbers::pi / 180;
            const QPointF point = centre + QPointF(std::cos(angle) * kRadiusX,
                                                   std::sin(angle) * kRadiusY);
            if (i == 0)
                stem.moveTo(point);
            else
                stem.lineTo(point);
        }
        painter.drawPath(stem);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(leaf);
    for (int side : {-1, 1}) {
        // Nine leaf pairs per side, one every 14.5 degrees from 20 to 136 degrees away from the
        // bottom, with each pair set at ±34 degrees to the branch.
        for (int i = 0; i < 9; ++i) {
            const double degrees = 90 + side * (20 + i * 14.5);
            const double angle = degrees * std::numbers::pi / 180;
            const QPointF onArc = centre + QPointF(std::cos(angle) * kRadiusX,
                                                   std::sin(angle) * kRadiusY);
            // The ellipse's derivative multiplied by side, so on both branches the tangent points
            // along the branch away from the foot and the leaves lean the same way.
            const QPointF tangent(-std::sin(angle) * kRadiusX * side,
                                  std::cos(angle) * kRadiusY * side);
            const double tangentAngle =
                std::atan2(tangent.y(), tangent.x()) * 180 / std::numbers::pi;
            for (int flip : {-1, 1}) {
                painter.save();
                painter.translate(onArc);
                painter.rotate(tangentAngle + flip * 34);
                // The leaf is offset 2.6 along the rotated x axis, so it grows out from its point
                // on the arc instead of being centred on it.
                painter.drawEllipse(QPointF(2.6, 0), 2.7, 1.25);
                painter.restore();
            }
        }
    }
    // A red berry knot where the branches cross.
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(centre + QPointF(0, kRadiusY + 0.5), 1.6, 1.6);

    // The big pip is 38 high. Its diagonal gradient runs from a lighter to a darker shade of the
    // suit colour, from top-left to bottom-right.
    const QPainterPath pip = suitPip(suit, centre, 38);
    const QRectF box = pip.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, shade(colour, 1.25));
    fill.setColorAt(0.45, colour);
    fill.setColorAt(1, shade(colour, 0.7));
    painter.setBrush(fill);
    painter.setPen(QPen(shade(colour, 0.55), 0.8));
    painter.drawPath(pip);
    // A fine inner line gives the big pip the engraved look of old decks.
    QPainterPathStroker stroker;
    stroker.setWidth(0.7);
    // The inner line is a 0.7-wide stroke round a smaller pip, 30 high and moved 0.5 down, cut to
    // the big pip so none of it spills past the outline.
    const QPainterPath inner = suitPip(suit, centre + QPointF(0, 0.5), 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawPath(stroker.createStroke(inner).intersected(pip));
}

// The colours for a court figure in one suit. Only the queen and the jack use hair, and only the
// king uses beard.
struct CourtColours {
    QColor robe;
    QColor trim;
    QColor hair;
    QColor beard;
};

CourtColours courtColours(Suit suit)
{
    switch (suit) {
    case Suit::Hearts:
        return {QColor(198, 32, 44), QColor(244, 190, 54), QColor(230, 178, 70),
                QColor(238, 238, 234)};
    case Suit::Diamonds:
        return {QColor(38, 94, 188), QColor(242, 150, 36), QColor(150, 84, 36),
                QColor(150, 84, 36)};
    case Suit::Spades:
        return {QColor(98, 52, 150), QColor(58, 156, 92), QColor(44, 36, 36),
                QColor(64, 56, 56)};
    case Suit::Clubs:
        return {QColor(34, 130, 72), QColor(212, 50, 48), QColor(198, 104, 40),
                QColor(204, 112, 50)};
    }
    return {};
}

void outlinedPath(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                  double width = 0.7)
{
    // Round caps and joins in the ink colour give every part of a figure the same soft outline.
    // Callers pass thinner widths for small details.
    painter.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// The half-figure lives in a 41 x 43 box whose bottom edge is the card's middle line; the
// waist sits on that line so the two halves join into one double-headed figure.
constexpr double kHalfWidth = 41;
constexpr double kHalfHeight = 43;
constexpr double kMidX = kHalfWidth / 2;
const QPointF kHeadCentre(kMidX, 15);
constexpr double kHeadRadiusX = 5.8;
constexpr double kHeadRadiusY = 7;

// The shoulders curve from a 6-wide neck at neckY out to halfWidth at shoulderY + 4. The sides
// then run down, 2 narrower, to 1 below kHalfHeight, so nothing is left open at the waist line.
QPainterPath torso(double neckY, double shoulderY, double halfWidth)
{
    QPainterPath path;
    path.moveTo(kMidX - halfWidth + 2, kHalfHeight + 1);
    path.lineTo(kMidX - halfWidth, shoulderY + 4);
    path.cubicTo(kMidX - halfWidth, shoulderY, kMidX - 8, neckY, kMidX - 3, neckY);
    path.lineTo(kMidX + 3, neckY);
    path.cubicTo(kMidX + 8, neckY, kMidX + halfWidth, shoulderY, kMidX + halfWidth,
                 shoulderY + 4);
    path.lineTo(kMidX + halfWidth - 2, kHalfHeight + 1);
    path.closeSubpath();
    return path;
}

QBrush robeBrush(const QColor& colour)
{
    // Darker towards the waist so the two halves meet in a soft fold.
    QLinearGradient gradient(0, 22, 0, kHalfHeight);
    gradient.setColorAt(0, shade(colour, 1.12));
    gradient.setColorAt(1, shade(colour, 0.78));
    return gradient;
}

// An arm is a sleeve from shoulder to elbow to wrist, with a cuff and a hand.
void drawArm(QPainter& painter, QPointF shoulder, QPointF elbow, QPointF hand,
             const QColor& sleeve, const QColor& cuff)
{
    // The wrist sits 72% of the way from elbow to hand. The cuff is a short band straddling it,
    // and the hand is a disc drawn last so it covers the end of the sleeve.
    const QPointF wrist = elbow + (hand - elbow) * 0.72;
    outlinedPath(painter, limb(shoulder, elbow, 6, 5).united(limb(elbow, wrist, 5, 4.4)), sleeve,
                 0.6);
    outlinedPath(painter, limb(wrist - (hand - elbow) * 0.08, wrist + (hand - elbow) * 0.05, 5),
                 cuff, 0.5);
    painter.setPen(QPen(kInk, 0.5));
    painter.setBrush(kSkin);
    painter.drawEllipse(hand, 2.1, 2.1);
}

void drawBelt(QPainter& painter, const QColor& colour, double halfWidth)
{
    QPainterPath belt;
    belt.addRect(QRectF(kMidX - halfWidth, kHalfHeight - 2.6, halfWidth * 2, 4));
    outlinedPath(painter, belt, colour, 0.5);
    QPainterPath buckle;
    buckle.addRect(QRectF(kMidX - 2.4, kHalfHeight - 3.4, 4.8, 5));
    outlinedPath(painter, buckle, kGold, 0.5);
}

void drawFace(QPainter& painter, bool lady)
{
    painter.setPen(QPen(kInk, 0.7));
    painter.setBrush(kSkin);
    // The neck rectangle is drawn first so the head ellipse covers its top.
    painter.drawRect(QRectF(kMidX - 2.4, kHeadCentre.y() + 3, 4.8, 7));
    painter.drawEllipse(kHeadCentre, kHeadRadiusX, kHeadRadiusY);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 140, 130, 110));
    painter.drawEllipse(kHeadCentre + QPointF(-3.2, 2.8), 1.5, 1.1);
    painter.drawEllipse(kHeadCentre + QPointF(3.2, 2.8), 1.5, 1.1);

    painter.setBrush(Qt::white);
    painter.drawEllipse(kHeadCentre + QPointF(-2.2, 0), 1.3, 0.9);
    painter.drawEllipse(kHeadCentre + QPointF(2.2, 0), 1.3, 0.9);
    // Only the lady gets blue irises and the thicker, redder lip line below.
    painter.setBrush(lady ? QColor(40, 70, 130) : kInk);
    painter.drawEllipse(kHeadCentre + QPointF(-2.1, 0.05), 0.75, 0.85);
    painter.drawEllipse(kHeadCentre + QPointF(2.1, 0.05), 0.75, 0.85);
    painter.setPen(QPen(kInk, 0.55, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kHeadCentre + QPointF(-3.4, -1.8), kHeadCentre + QPointF(-1.1, -2.1));
    painter.drawLine(kHeadCentre + QPointF(3.4, -1.8), kHeadCentre + QPointF(1.1, -2.1));
    painter.setPen(QPen(kSkinShadow.darker(125), 0.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kHeadCentre + QPointF(0.2, 0.8), kHeadCentre + QPointF(-0.4, 2.8));
    painter.setPen(QPen(lady ? QColor(214, 36, 60) : QColor(176, 70, 60), lady ? 1.1 : 0.75,
                        Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kHeadCentre + QPointF(-1.2, 4.5), kHeadCentre + QPointF(1.2, 4.5));
}

QPainterPath crownOutline(double base, double halfWidth, std::initializer_list<double> peaks)
{
    // Peaks alternate with dips; the list gives each peak's height above the band.
    QPolygonF crown;
    crown << QPointF(kMidX - halfWidth, base + 1.4);
    const int count = int(peaks.size());
    int i = 0;
    for (double height : peaks) {
        const double x = kMidX - halfWidth + 2 * halfWidth * i / (count - 1);
        crown << QPointF(x, base - height);
        if (i + 1 < count)
            crown << QPointF(x + halfWidth / (count - 1), base - height * 0.35);
        ++i;
    }
    crown << QPointF(kMidX + halfWidth, base + 1.4);
    QPainterPath path;
    path.addPolygon(crown);
    path.closeSubpath();
    return path;
}

void drawKing(QPainter& painter, const CourtColours& colours)
{
    // The drawing order sets the layers: robe, front panel, collar, arms with the sceptre, belt,
    // and then face, beard and crown on top.
    outlinedPath(painter, torso(23, 26, 16), robeBrush(colours.robe));
    // The robe's front opens on a panel of the trim colour strewn with gold.
    QPainterPath panel;
    panel.moveTo(kMidX - 3, 26);
    panel.lineTo(kMidX + 3, 26);
    panel.lineTo(kMidX + 6, kHalfHeight + 1);
    panel.lineTo(kMidX - 6, kHalfHeight + 1);
    panel.closeSubpath();
    outlinedPath(painter, panel, colours.trim, 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGoldDark);
    // Three small four-pointed stars strewn down the panel.
    for (double y : {30.0, 34.5, 39.0})
        painter.drawPath(starPath(QPointF(kMidX, y), 1.6, 0.7, 4));
    // Ermine collar: white fur with black tails.
    QPainterPath collar;
    collar.moveTo(kMidX - 16.5, 31);
    collar.cubicTo(kMidX - 15, 24, kMidX - 8, 21.5, kMidX, 23);
    collar.cubicTo(kMidX + 8, 21.5, kMidX + 15, 24, kMidX + 16.5, 31);
    collar.cubicTo(kMidX + 10, 28, kMidX - 10, 28, kMidX - 16.5, 31);
    outlinedPath(painter, collar, QColor(250, 250, 246));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    for (double x : {-12.5, -7.0, 7.0, 12.5})
        painter.drawRect(QRectF(kMidX + x - 0.5, 25.8, 1, 1.7));

    // The left hand rests near the waist. The right arm is drawn after the sceptre, so its hand at
    // (33.5, 32.5) closes over the shaft at x 33.5.
    drawArm(painter, QPointF(kMidX - 13, 30), QPointF(kMidX - 14.5, 37.5),
            QPointF(kMidX - 6.5, 40.5), colours.robe, QColor(250, 250, 246));
    // The sceptre rests in the other hand.
    outlinedPath(painter, limb(QPointF(33.5, 42), QPointF(33.5, 17), 1.6), kGold, 0.5);
    outlinedPath(painter, starPath(QPointF(33.5, 14.5), 3.4, 1.4, 4, -90), kGold, 0.5);
    drawArm(painter, QPointF(kMidX + 13, 30), QPointF(kMidX + 15, 37), QPointF(33.5, 32.5),
            colours.robe, QColor(250, 250, 246));
    drawBelt(painter, QColor(90, 60, 30), 13.5);

    drawFace(painter, false);
    painter.setPen(QPen(kInk, 0.6));
    painter.setBrush(colours.beard);
    // The beard is a band: out along the jaw to the chin, then back up along an inner curve 5.8
    // below the eye line, so the mouth at 4.5 stays in view.
    QPainterPath beard;
    beard.moveTo(kHeadCentre + QPointF(-5.8, -0.5));
    beard.cubicTo(kHeadCentre + QPointF(-6.8, 7.5), kHeadCentre + QPointF(-3, 12),
                  kHeadCentre + QPointF(0, 13));
    beard.cubicTo(kHeadCentre + QPointF(3, 12), kHeadCentre + QPointF(6.8, 7.5),
                  kHeadCentre + QPointF(5.8, -0.5));
    beard.cubicTo(kHeadCentre + QPointF(4.9, 4.2), kHeadCentre + QPointF(3.2, 5.8),
                  kHeadCentre + QPointF(0, 5.8));
    beard.cubicTo(kHeadCentre + QPointF(-3.2, 5.8), kHeadCentre + QPointF(-4.9, 4.2),
                  kHeadCentre + QPointF(-5.8, -0.5));
    painter.drawPath(beard);
    QPainterPath moustache;
    moustache.moveTo(kHeadCentre + QPointF(0, 3.3));
    moustache.cubicTo(kHeadCentre + QPointF(-1.6, 2.5), kHeadCentre + QPointF(-3.8, 3.3),
                      kHeadCentre + QPointF(-4.3, 5.3));
    moustache.cubicTo(kHeadCentre + QPointF(-2.8, 4.4), kHeadCentre + QPointF(-1.3, 4.6),
                      kHeadCentre + QPointF(0, 4.3));
    moustache.cubicTo(kHeadCentre + QPointF(1.3, 4.6), kHeadCentre + QPointF(2.8, 4.4),
                      kHeadCentre + QPointF(4.3, 5.3));
    moustache.cubicTo(kHeadCentre + QPointF(3.8, 3.3), kHeadCentre + QPointF(1.6, 2.5),
                      kHeadCentre + QPointF(0, 3.3));
    painter.drawPath(moustache);

    // The crown's band line is 5 above the head centre. The tallest, middle peak reaches 9.5 above
    // it, where the pale jewel at base − 9.5 sits.
    const double base = kHeadCentre.y() - 5;
    QLinearGradient gold(0, base - 9, 0, base + 1);
    gold.setColorAt(0, QColor(255, 230, 120));
    gold.setColorAt(1, kGold);
    outlinedPath(painter, crownOutline(base, 7.2, {7, 5, 9.5, 5, 7}), gold, 0.6);
    painter.setPen(QPen(kInk, 0.5));
    painter.setBrush(kGold.darker(112));
    painter.drawRect(QRectF(kMidX - 7.2, base - 1, 14.4, 2.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 28, 40));
    painter.drawEllipse(QPointF(kMidX, base + 0.3), 1.2, 1.1);
    painter.setBrush(QColor(40, 100, 210));
    painter.drawEllipse(QPointF(kMidX - 4.3, base + 0.3), 0.85, 0.85);
    painter.drawEllipse(QPointF(kMidX + 4.3, base + 0.3), 0.85, 0.85);
    painter.setBrush(QColor(255, 250, 220));
    painter.drawEllipse(QPointF(kMidX, base - 9.5), 1, 1);
}

void drawQueen(QPainter& painter, const CourtColours& colours)
{
    // Long hair falls behind the shoulders first.
    QPainterPath hair;
    // The sides end 15 below the head centre and 10.5 to each side, so the torso drawn next hides
    // their lower part.
    hair.moveTo(kHeadCentre + QPointF(0, -8));
    hair.cubicTo(kHeadCentre + QPointF(-9.5, -8), kHeadCentre + QPointF(-8.5, 6),
                 kHeadCentre + QPointF(-10.5, 15));
    hair.lineTo(kHeadCentre + QPointF(10.5, 15));
    hair.cubicTo(kHeadCentre + QPointF(8.5, 6), kHeadCentre + QPointF(9.5, -8),
                 kHeadCentre + QPointF(0, -8));
    outlinedPath(painter, hair, colours.hair);

    outlinedPath(painter, torso(24, 27, 15), robeBrush(colours.robe));
    // A low neckline edged with the trim colour, a string of pearls and a laced bodice.
    QPainterPath neckline;
    // The neckline is filled with skin and stroked in the trim colour over the robe. The pearls
    // follow the shallow curve 27 + 0.12x² across it.
    neckline.moveTo(kMidX - 7.5, 25.5);
    neckline.cubicTo(kMidX - 6.5, 31, kMidX - 3, 32.5, kMidX, 32.5);
    neckline.cubicTo(kMidX + 3, 32.5, kMidX + 6.5, 31, kMidX + 7.5, 25.5);
    neckline.closeSubpath();
    painter.setPen(QPen(colours.trim, 1.5));
    painter.setBrush(kSkin);
    painter.drawPath(neckline);
    painter.setPen(QPen(colours.trim, 0.7));
    for (double y : {35.0, 38.0, 41.0}) {
        painter.drawLine(QPointF(kMidX - 2.5, y), QPointF(kMidX + 2.5, y + 1.5));
        painter.drawLine(QPointF(kMidX + 2.5, y), QPointF(kMidX - 2.5, y + 1.5));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Seven pearls 1.6 apart. The outermost, at x ±4.8, sit about 2.8 lower than the middle one.
    for (int i = -3; i <= 3; ++i) {
        const double x = i * 1.6;
        painter.drawEllipse(QPointF(kMidX + x, 27 + 0.12 * x * x), 0.7, 0.7);
    }

    drawArm(painter, QPointF(kMidX - 12, 30), QPointF(kMidX - 13.5, 37.5),
            QPointF(kMidX - 6, 40.5), colours.robe, colours.trim);
    // She holds a rose.
    outlinedPath(painter, limb(QPointF(30.5, 36), QPointF(32.5, 24), 1.1), QColor(60, 140, 60),
                 0.4);
    painter.setPen(QPen(kInk, 0.4));
    painter.setBrush(QColor(70, 160, 70));
    painter.drawEllipse(QPointF(34.3, 29.5), 2, 0.9);
    // The rose head is a five-pointed star with a large inner radius, so its points read as
    // petals, and a pink disc forms the heart.
    outlinedPath(painter, starPath(QPointF(32.6, 21.8), 3.8, 2.7, 5), QColor(224, 40, 72), 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(252, 126, 146));
    painter.drawEllipse(QPointF(32.6, 21.8), 1.3, 1.3);
    // The right arm is drawn after the stem so the hand at (31, 32.5) lies over it.
    drawArm(painter, QPointF(kMidX + 12, 30), QPointF(kMidX + 14, 38), QPointF(31, 32.5),
            colours.robe, colours.trim);
    drawBelt(painter, colours.trim.darker(130), 12.5);

    drawFace(painter, true);
    QPainterPath fringe;
    fringe.moveTo(kHeadCentre + QPointF(-6, 0.5));
    fringe.cubicTo(kHeadCentre + QPointF(-6.5, -6.5), kHeadCentre + QPointF(-2, -8),
                   kHeadCentre + QPointF(0, -7.5));
    fringe.cubicTo(kHeadCentre + QPointF(2, -8), kHeadCentre + QPointF(6.5, -6.5),
                   kHeadCentre + QPointF(6, 0.5));
    fringe.cubicTo(kHeadCentre + QPointF(4.8, -3.4), kHeadCentre + QPointF(2, -3.8),
                   kHeadCentre + QPointF(0, -4.8));
    fringe.cubicTo(kHeadCentre + QPointF(-2, -3.8), kHeadCentre + QPointF(-4.8, -3.4),
                   kHeadCentre + QPointF(-6, 0.5));
    outlinedPath(painter, fringe, colours.hair, 0.5);

    // A smaller crown set higher than the king's: its band is 6.6 above the head centre, its
    // half-width 5.2 and its tallest peak 5.5.
    const double base = kHeadCentre.y() - 6.6;
    outlinedPath(painter, crownOutline(base, 5.2, {3, 3.6, 5.5, 3.6, 3}), kGold, 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 30, 64));
    painter.drawEllipse(QPointF(kMidX, base - 1), 1, 1);
}

void drawJack(QPainter& painter, const CourtColours& colours)
{
    // A halberd behind the shoulder.
    outlinedPath(painter, limb(QPointF(33.5, 42), QPointF(33.5, 6), 1.4), QColor(150, 100, 50),
                 0.4);
    QPainterPath blade;
    blade.moveTo(33.5, 0.5);
    blade.lineTo(35.2, 5.5);
    blade.cubicTo(39, 4.5, 40.2, 8.5, 39.6, 12);
    blade.cubicTo(37.5, 10, 35.5, 10, 33.5, 10.5);
    blade.cubicTo(31.5, 10, 30.5, 9, 29.3, 8.5);
    blade.lineTo(31.8, 5.5);
    blade.closeSubpath();
    outlinedPath(painter, blade, QColor(214, 218, 228), 0.5);

    // A doublet striped in the suit's two colours, under a wide collar.
    const QPainterPath body = torso(24, 27.5, 14.5);
    outlinedPath(painter, body, robeBrush(colours.robe));
    // The stripes are clipped to the doublet outline and drawn at alpha 150 so the robe gradient
    // shows through. Restoring the painter drops the clip before the collar is drawn.
    painter.save();
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colours.trim.red(), colours.trim.green(), colours.trim.blue(), 150));
    for (double x : {-10.0, -5.0, 5.0, 10.0})
        painter.drawRect(QRectF(kMidX + x - 1, 24, 2, 20));
    painter.restore();
    QPainterPath collar;
    collar.moveTo(kMidX - 10, 24.5);
    collar.lineTo(kMidX, 30.5);
    collar.lineTo(kMidX + 10, 24.5);
    collar.lineTo(kMidX + 5, 22.5);
    collar.lineTo(kMidX, 26);
    collar.lineTo(kMidX - 5, 22.5);
    collar.closeSubpath();
    outlinedPath(painter, collar, QColor(250, 250, 246), 0.5);
    painter.setPen(QPen(kInk, 0.4));
    painter.setBrush(kGold);
    for (double y : {33.0, 37.0})
        painter.drawEllipse(QPointF(kMidX, y), 0.9, 0.9);

    // The sleeves take the trim colour and the cuffs the robe colour, the reverse of the king and
    // the queen.
    drawArm(painter, QPointF(kMidX - 12, 30.5), QPointF(kMidX - 13.5, 37.5),
            QPointF(kMidX - 6, 40.5), colours.trim, colours.robe);
    drawArm(painter, QPointF(kMidX + 12, 30.5), QPointF(kMidX + 14.5, 37.5), QPointF(33.5, 33),
            colours.trim, colours.robe);
    drawBelt(painter, QColor(100, 64, 34), 12);

    drawFace(painter, false);
    painter.setPen(QPen(kInk, 0.5));
    painter.setBrush(colours.hair);
    // The side hair shows as two ovals at the edges of the head. The feather is drawn before the
    // beret, so the beret covers its root.
    painter.drawEllipse(kHeadCentre + QPointF(-5.3, 0), 1.8, 3.6);
    painter.drawEllipse(kHeadCentre + QPointF(5.3, 0), 1.8, 3.6);
    QPainterPath feather;
    feather.moveTo(kHeadCentre + QPointF(3, -6.5));
    feather.cubicTo(kHeadCentre + QPointF(7, -13.5), kHeadCentre + QPointF(11.5, -14),
                    kHeadCentre + QPointF(13.5, -11));
    feather.cubicTo(kHeadCentre + QPointF(10, -11), kHeadCentre + QPointF(7, -8.5),
                    kHeadCentre + QPointF(4, -4.5));
    feather.closeSubpath();
    outlinedPath(painter, feather, QColor(252, 252, 252), 0.5);
    QPainterPath beret;
    beret.moveTo(kHeadCentre + QPointF(-6.8, -2.6));
    beret.cubicTo(kHeadCentre + QPointF(-8.5, -9.8), kHeadCentre + QPointF(6.5, -12),
                  kHeadCentre + QPointF(8.8, -4.6));
    beret.cubicTo(kHeadCentre + QPointF(4, -4.6), kHeadCentre + QPointF(-2, -3.6),
                  kHeadCentre + QPointF(-6.8, -2.6));
    beret.closeSubpath();
    outlinedPath(painter, beret, colours.trim, 0.6);
    painter.setPen(QPen(kInk, 0.4));
    painter.setBrush(kGold);
    painter.drawEllipse(kHeadCentre + QPointF(3.4, -6), 1.1, 1.1);
}

QImage drawCourtCard(Rank rank, Suit suit)
{
    // Only the top-left index is painted here; the pixel copy below produces the bottom-right one.
    QImage image = blankCard(Qt::white);
    {
        QPainter painter(&image);
        antialiased(painter);
        drawIndex(painter, rank, suit);

        // The frame is 42 by 87 from (14.5, 4.5). The figure's origin lies half a pixel inside the
        // frame's top-left corner, and the clip ends exactly on the card's middle line, so the
        // figure paints only the upper half.
        const QRectF frame(14.5, 4.5, 42, 87);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 252, 240));
        painter.drawRect(frame);

        painter.save();
        painter.setClipRect(QRectF(frame.left() + 0.5, frame.top() + 0.5, kHalfWidth,
                                   kCardCentre.y() - frame.top() - 0.5));
        painter.translate(frame.left() + 0.5, frame.top() + 0.5);
        const CourtColours colours = courtColours(suit);
        if (rank == Rank::King)
            drawKing(painter, colours);
        else if (rank == Rank::Queen)
            drawQueen(painter, colours);
        else
            drawJack(painter, colours);
        painter.setPen(Qt::NoPen);
        painter.setBrush(suitColour(suit));
        // A small suit pip near the figure's upper-left corner, inside the clip, so it appears on
        // both halves after the copy.
        painter.drawPath(suitPip(suit, QPointF(5, 6), 7.5));
        painter.restore();

        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kFrameLine, 1));
        // The frame line is stroked after the clip is dropped, so its whole border is drawn,
        // including the lower half that the copy then overwrites with the rotated upper border.
        painter.drawRect(frame);
    }
    // The lower half is the upper half turned about the centre, pixel for pixel.
    const int width = image.width();
    const int height = image.height();
    // Each lower-half pixel takes the pixel 180 degrees round from it, which lies in the upper
    // half; e.g. on a 60 by 100 canvas, (0, 50) copies (59, 49). This works in canvas pixels, so
    // it holds at any pixel ratio.
    for (int y = height / 2; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, image.pixel(width - 1 - x, height - 1 - y));
    // The corners are keyed only after the copy, so both halves share one mask pass.
    return clearCorners(image);
}

QImage drawSquareGradientBack(const QColor& light, const QColor& dark, bool diagonal)
{
    // The gradient is computed pixel by pixel into a separate image, which then serves as the
    // brush for a rounded field, so the field's edges are still antialiased.
    QImage image = blankCard(Qt::white);
    const QRectF field(4, 4, kCardWidth - 8, kCardHeight - 8);
    QImage fill = newImage(kCardWidth, kCardHeight, Qt::white);
    for (int y = 0; y < fill.height(); ++y) {
        for (int x = 0; x < fill.width(); ++x) {
            // Adding 0.5 to logical() gives the pixel centre in painter coordinates, and u and v
            // run from 0 to 1 across the field.
            const double u = (logical(x) + 0.5 - field.left()) / field.width();
            const double v = (logical(y) + 0.5 - field.top()) / field.height();
            double t;
            if (diagonal) {
                // The diagonal blend runs from light at the top-left to dark at the bottom-right.
                t = (u + v) / 2;
            } else {
                // Square rings: the larger of the two distances from the centre.
                t = std::max(std::abs(u - 0.5), std::abs(v - 0.5)) * 2;
                t = std::pow(clamp01(t), 1.3);
            }
            fill.setPixelColor(x, y, mix(light, dark, t));
        }
    }
    QPainter painter(&image);
    antialiased(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(field, 2.5, 2.5);
    // A faint lattice of fine white lines, like the printing on a real back.
    painter.setClipRect(field.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(255, 255, 255, 46), 0.8));
    // Two families of 45-degree lines, with offsets 7 apart from −84 to 161, clipped just inside
    // the field.
    for (int i = -12; i < 24; ++i) {
        const double offset = i * 7.0;
        painter.drawLine(QPointF(offset, 0), QPointF(offset + kCardHeight, kCardHeight));
        painter.drawLine(QPointF(offset + kCardHeight, 0), QPointF(offset, kCardHeight));
    }
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    // A pale inner border 2.5 inside the field, drawn after clipping is switched off.
    painter.drawRoundedRect(field.adjusted(2.5, 2.5, -2.5, -2.5), 1.5, 1.5);
    painter.end();
    return clearCorners(image);
}

} // namespace

QImage drawCardFace(Rank rank, Suit suit)
{
    // Court cards go through their own half-and-copy routine, which paints its own index and keys
    // its own corners.
    if (rank == Rank::Jack || rank == Rank::Queen || rank == Rank::King)
        return drawCourtCard(rank, suit);
    QImage image = blankCard(Qt::white);
    QPainter painter(&image);
    antialiased(painter);
    drawBothIndices(painter, rank, suit);
    if (rank == Rank::Ace)
        drawAce(painter, suit);
    else
        drawNumberCard(painter, rank, suit);
    painter.end();
    return clearCorners(image);
}

QImage cardWithClearCorners(const QImage& card)
{
    // Converted to non-premultiplied ARGB, so pixels compare as plain colours. Only exact matches
    // of the key become fully transparent.
    QImage clear = card.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < clear.width(); ++x)
            if (clear.pixel(x, y) == kCornerKey.rgb())
                clear.setPixel(x, y, qRgba(0, 0, 0, 0));
    return clear;
}

QImage drawCardBack(BackDesign design)
{
    switch (design) {
    case BackDesign::Pink:
        return drawSquareGradientBack(QColor(255, 226, 238), QColor(200, 56, 124), false);
    case BackDesign::BlueViolet:
        return drawSquareGradientBack(QColor(166, 222, 255), QColor(112, 44, 176), true);
    case BackDesign::Green:
        return drawSquareGradientBack(QColor(220, 250, 214), QColor(26, 116, 52), false);
    // The photo back clips a portrait to the same field as the gradient backs and still has its
    // corners keyed.
    case BackDesign::Photo: {
        QImage image = blankCard(Qt::white);
        QPainter painter(&image);
        antialiased(painter);
        const QRectF field(4, 4, kCardWidth - 8, kCardHeight - 8);
        painter.setClipRect(field);
        drawPosedPortrait(painter, field);
        painter.end();
        return clearCorners(image);
    }
    }
    // Reached only for a value outside the enum; it returns a null image.
    return {};
}

} // namespace picturegen
