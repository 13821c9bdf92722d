/*
 * Builds the four card suit signs as vector outlines in one shared 100-unit frame and fits a
 * chosen one to a given centre and height, along with the ink colour for each suit. The shape
 * builders stay private to this file, and spade and club merge their bodies with the shared stem
 * outline. suitPip picks the outline, scales it so its bounding box has the requested height, can
 * turn it half a turn, and moves its box centre onto the given point.
 */
#include "suits.h"

#include <QTransform>

namespace picturegen {

namespace {

// Shapes are drawn in a 100-unit box around the origin, point of the heart downwards.
QPainterPath heart()
{
    QPainterPath path;
    // Starts at the notch between the lobes, runs over the right lobe down to the point at (0,
    // 50), then mirrors back up the left side.
    path.moveTo(0, -30);
    path.cubicTo(0, -44, 12, -50, 25, -50);
    path.cubicTo(40, -50, 50, -38, 50, -22);
    path.cubicTo(50, 4, 24, 22, 0, 50);
    path.cubicTo(-24, 22, -50, 4, -50, -22);
    path.cubicTo(-50, -38, -40, -50, -25, -50);
    path.cubicTo(-12, -50, 0, -44, 0, -30);
    path.closeSubpath();
    return path;
}

QPainterPath diamond()
{
    QPainterPath path;
    path.moveTo(0, -50);
    // Each quadratic bends toward the centre, so the diamond's sides curve inward; it spans x from
    // -38 to 38 and y from -50 to 50.
    path.quadTo(14, -20, 38, 0);
    path.quadTo(14, 20, 0, 50);
    path.quadTo(-14, 20, -38, 0);
    path.quadTo(-14, -20, 0, -50);
    path.closeSubpath();
    return path;
}

QPainterPath stem()
{
    QPainterPath path;
    // The stem widens from 7 units at y = 8 to 38 units at the base, y = 50. It starts at y = 8,
    // inside the spade and club bodies, so the union leaves no gap.
    path.moveTo(-3.5, 8);
    path.cubicTo(-3.5, 30, -9, 43, -19, 50);
    path.lineTo(19, 50);
    path.cubicTo(9, 43, 3.5, 30, 3.5, 8);
    path.closeSubpath();
    return path;
}

QPainterPath spade()
{
    QPainterPath body;
    body.moveTo(0, -50);
    body.cubicTo(14, -32, 50, -16, 50, 8);
    body.cubicTo(50, 24, 38, 33, 26, 33);
    body.cubicTo(14, 33, 6, 26, 2, 18);
    // This short flat edge between (2, 18) and (-2, 18) closes the gap where the two lobes meet
    // above the stem.
    body.lineTo(-2, 18);
    body.cubicTo(-6, 26, -14, 33, -26, 33);
    body.cubicTo(-38, 33, -50, 24, -50, 8);
    body.cubicTo(-50, -16, -14, -32, 0, -50);
    body.closeSubpath();
    return body.united(stem());
}

QPainterPath club()
{
    QPainterPath path;
    const auto ball = [](double x, double y) {
        QPainterPath circle;
        circle.addEllipse(QPointF(x, y), 23, 23);
        return circle;
    };
    QPainterPath centre;
    centre.addEllipse(QPointF(0, 2), 12, 12);
    // Three balls of radius 23 plus a smaller centre disc that fills the hole between them;
    // united() merges the overlaps into one outline so a fill does not leave them hollow.
    path = ball(0, -27).united(ball(-26, 9)).united(ball(26, 9)).united(centre).united(stem());
    return path;
}

} // namespace

QColor suitColour(Suit suit)
{
    // Diamonds and hearts get red ink; every other suit gets near-black.
    return suit == Suit::Diamonds || suit == Suit::Hearts ? QColor(206, 18, 34)
                                                           : QColor(22, 22, 30);
}

QPainterPath suitPip(Suit suit, QPointF centre, double height, bool upsideDown)
{
    QPainterPath shape;
    switch (suit) {
    case Suit::Diamonds:
        shape = diamond();
        break;
    case Suit::Hearts:
        shape = heart();
        break;
    case Suit::Spades:
        shape = spade();
        break;
    case Suit::Clubs:
        shape = club();
        break;
    }
    const QRectF box = shape.boundingRect();
    // For the diamond the box is 100 tall (y from -50 to 50), so a requested height of 20 gives a
    // scale of 0.2.
    const double scale = height / box.height();
    QTransform transform;
    // QTransform applies these steps to points in reverse order: the box centre moves to the
    // origin first, so the optional rotation turns the sign about its own middle before scaling
    // and moving it to `centre`.
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    if (upsideDown)
        transform.rotate(180);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(shape);
}

} // namespace picturegen
