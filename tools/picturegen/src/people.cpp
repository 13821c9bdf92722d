/*
 * Paints three pictures with people in them. The first is a posed portrait aged to look like an
 * old photograph and drawn into a field of the caller's painter. The second is the cartoon
 * farewell picture with its caption, and the third is the singer on a stage in one of two poses.
 * Each picture is built from painter paths and gradients in a fixed back-to-front order, so later
 * shapes cover earlier ones. All randomness comes from Rng with fixed seeds, which keeps every
 * run's output identical. The portrait is drawn oversized, aged pixel by pixel in
 * ageLikeAPhotograph, and then scaled into its field.
 */
#include "people.h"

#include "art.h"

#include <cmath>

namespace picturegen {

namespace {

// The outline colour and the two baby colours are used only by the farewell cartoon.
const QColor kCartoonInk(40, 30, 50);
const QColor kBabySkin(255, 218, 186);
const QColor kBabyPink(255, 140, 186);

// Tints towards old photographic paper, adds grain and darkens the corners.
void ageLikeAPhotograph(QImage& image, std::uint32_t seed)
{
    // One seeded generator is drawn once per pixel in row-major order, so the same seed and image
    // size always give the same grain.
    Rng rng(seed);
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Luma with weights 0.3, 0.59 and 0.11; it is the base of the sepia tint.
            const double grey = 0.3 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel);
            // dx and dy run from -1 at the left and top edges to about 1 at the right and bottom,
            // so dx² + dy² is 0 at the centre and about 2 in the corners.
            const double dx = (x - cx) / cx;
            const double dy = (y - cy) / cy;
            // The first factor darkens towards the corners by up to 45 percent, as smoothStep
            // rises over the squared distance between 0.35 and 1.6. The second factor is grain: a
            // random offset around 0.5, scaled by 0.12.
            const double light = (1 - 0.45 * smoothStep(0.35, 1.6, dx * dx + dy * dy)) *
                                 (1 + (rng.uniform() - 0.5) * 0.12);
            const auto tone = [&](int channel, double sepia) {
                // Keeps 60 percent of the channel and adds 40 percent of the grey times the
                // channel's sepia factor. A grey of 100 becomes about 105, 99 and 91 in red, green
                // and blue before the light factor, which is a warm tint.
                const double value = 0.6 * channel + 0.4 * grey * sepia;
                // The clamp is needed because red's factor of 1.12 overshoots: white gives 153 +
                // 114.24 = 267.24 before clamping.
                return std::clamp(int(std::lround(value * light)), 0, 255);
            };
            line[x] = qRgb(tone(qRed(pixel), 1.12), tone(qGreen(pixel), 0.98),
                           tone(qBlue(pixel), 0.78));
        }
    }
}

} // namespace

void drawPosedPortrait(QPainter& target, const QRectF& field)
{
    // Drawn large and scaled down, which keeps the small face soft like a real photograph.
    constexpr int kOversample = 4;
    // Oversampling by 4 gives a 50 by 70 field a 200 by 280 image to paint on.
    QImage image = newImage(int(field.width()) * kOversample, int(field.height()) * kOversample,
                            Qt::black);
    {
        QPainter painter(&image);
        antialiased(painter);
        // Everything below is drawn in a 100 by 140 design space stretched over the image, so the
        // portrait fits any field size. Fields that are not 5:7 get unequal scaling.
        painter.scale(logicalRect(image).width() / 100.0, logicalRect(image).height() / 140.0);
        painter.setPen(Qt::NoPen);

        // Studio backdrop, lit behind the sitter's head.
        QRadialGradient backdrop(QPointF(58, 46), 90);
        backdrop.setColorAt(0, QColor(226, 204, 164));
        backdrop.setColorAt(0.5, QColor(150, 118, 86));
        backdrop.setColorAt(1, QColor(70, 50, 40));
        painter.setBrush(backdrop);
        // The backdrop fills the whole design space and lies under every later shape.
        painter.drawRect(QRectF(0, 0, 100, 140));

        // A velvet drape on the left, gathered in folds.
        QPainterPath drape;
        drape.moveTo(0, 0);
        drape.lineTo(30, 0);
        drape.cubicTo(20, 30, 16, 60, 22, 140);
        drape.lineTo(0, 140);
        drape.closeSubpath();
        // Seven stops over 26 units alternate dark and light red. The even stops, including both
        // ends, are dark, and the drape beyond x = 26 keeps the last stop's colour.
        QLinearGradient folds(0, 0, 26, 0);
        for (int i = 0; i <= 6; ++i)
            folds.setColorAt(i / 6.0, i % 2 ? QColor(120, 30, 40) : QColor(70, 14, 24));
        painter.setBrush(folds);
        painter.drawPath(drape);
        // A carved chair back behind the shoulder.
        painter.setBrush(QColor(90, 56, 32));
        painter.drawRoundedRect(QRectF(66, 78, 26, 62), 6, 6);
        painter.setBrush(QColor(130, 86, 48));
        painter.drawRoundedRect(QRectF(70, 82, 18, 58), 4, 4);

        // Dress with a high lace collar.
        QPainterPath dress;
        dress.moveTo(10, 140);
        dress.cubicTo(12, 100, 24, 78, 42, 74);
        dress.lineTo(58, 74);
        dress.cubicTo(76, 78, 88, 100, 90, 140);
        dress.closeSubpath();
        QLinearGradient cloth(20, 80, 80, 140);
        cloth.setColorAt(0, QColor(60, 96, 120));
        cloth.setColorAt(1, QColor(24, 40, 60));
        painter.setBrush(cloth);
        painter.drawPath(dress);
        painter.setBrush(QColor(206, 160, 128));
        // The neck goes after the dress and before the collar, so the collar covers its lower
        // edge.
        painter.drawRect(QRectF(44, 58, 12, 17));
        QPainterPath collar;
        collar.moveTo(38, 76);
        collar.cubicTo(42, 67, 58, 67, 62, 76);
        collar.cubicTo(56, 82, 44, 82, 38, 76);
        painter.setBrush(QColor(244, 238, 226));
        painter.drawPath(collar);
        painter.setBrush(QColor(250, 246, 236));
        // Seven lace beads step 3.3 units right from x = 40. y falls by 0.6 per step away from the
        // middle, so bead i = 3 sits lowest at 78.5 and the end beads at 76.7, following the
        // collar.
        for (int i = 0; i < 7; ++i)
            painter.drawEllipse(QPointF(40 + i * 3.3, 78.5 - std::abs(i - 3) * 0.6), 1.7, 1.7);
        // A cameo brooch.
        painter.setBrush(QColor(150, 100, 60));
        painter.drawEllipse(QPointF(50, 86), 3.2, 4);
        painter.setBrush(QColor(240, 226, 210));
        painter.drawEllipse(QPointF(50, 86), 2, 2.8);

        // Hair behind the head, pinned up.
        painter.setBrush(QColor(64, 40, 28));
        // Hair is painted before the face, so only its rim and the bun above stay visible.
        painter.drawEllipse(QPointF(50, 38), 17, 16);
        painter.drawEllipse(QPointF(50, 24), 9, 7);
        // Face, turned a little to the light.
        QRadialGradient skin(QPointF(46, 42), 18);
        skin.setColorAt(0, QColor(244, 214, 186));
        skin.setColorAt(1, QColor(204, 156, 124));
        painter.setBrush(skin);
        // The face centre (49, 46) lies right of and below the gradient centre (46, 42), so the
        // lighter side falls up and to the left.
        painter.drawEllipse(QPointF(49, 46), 12, 15.5);
        // Hair parted over the brow.
        QPainterPath fringe;
        fringe.moveTo(36, 46);
        fringe.cubicTo(34, 30, 46, 26, 50, 31);
        fringe.cubicTo(55, 26, 66, 30, 62, 46);
        fringe.cubicTo(60, 37, 54, 34, 50, 35);
        fringe.cubicTo(45, 34, 39, 37, 36, 46);
        painter.setBrush(QColor(70, 44, 30));
        painter.drawPath(fringe);

        painter.setBrush(QColor(250, 244, 236));
        painter.drawEllipse(QPointF(44, 45), 3, 1.9);
        painter.drawEllipse(QPointF(54.5, 45), 3, 1.9);
        painter.setBrush(QColor(34, 20, 16));
        // The pupils sit 0.4 units right of the eye whites, so both eyes look the same way.
        painter.drawEllipse(QPointF(44.4, 45), 1.9, 1.9);
        painter.drawEllipse(QPointF(54.9, 45), 1.9, 1.9);
        painter.setPen(QPen(QColor(80, 50, 36), 0.9));
        painter.drawLine(QPointF(41, 41.5), QPointF(46.5, 41));
        painter.drawLine(QPointF(52, 41), QPointF(57.5, 41.5));
        painter.setPen(QPen(QColor(170, 110, 90), 0.9));
        painter.drawLine(QPointF(49.5, 46), QPointF(48.5, 51.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(176, 70, 70));
        painter.drawEllipse(QPointF(49.2, 55.5), 3.4, 1.4);
        // Alpha 90 lets the blush tint the cheeks without hiding the skin gradient.
        painter.setBrush(QColor(230, 140, 120, 90));
        painter.drawEllipse(QPointF(42, 51), 3.4, 2.4);
        painter.drawEllipse(QPointF(57, 51), 3.4, 2.4);

        // A wide hat with a ribbon, a rose and a plume, tipped at an angle.
        painter.save();
        painter.translate(50, 27);
        painter.rotate(-8);
        painter.setBrush(QColor(232, 222, 196));
        painter.drawEllipse(QPointF(0, 0), 33, 7.5);
        painter.drawRoundedRect(QRectF(-14, -15, 28, 15), 8, 8);
        painter.setBrush(QColor(140, 40, 60));
        painter.drawRect(QRectF(-14, -5, 28, 4.5));
        painter.setBrush(QColor(250, 250, 250));
        QPainterPath plume;
        plume.moveTo(8, -6);
        plume.cubicTo(20, -26, 36, -20, 38, -8);
        plume.cubicTo(30, -14, 20, -12, 10, -2);
        painter.drawPath(plume);
        painter.setBrush(QColor(220, 90, 110));
        painter.drawEllipse(QPointF(-12, -3), 5, 4.5);
        painter.setBrush(QColor(250, 150, 160));
        painter.drawEllipse(QPointF(-12, -3.5), 2.4, 2.2);
        painter.restore();

        // She holds a posy of roses at the front.
        painter.setBrush(QColor(60, 100, 50));
        painter.drawEllipse(QPointF(62, 124), 12, 8);
        // Each rose is a dark bloom with a lighter heart nudged up and to the left. The leaf
        // ellipse was painted first, so the blooms overlap it.
        const QPointF roses[] = {{56, 121}, {64, 118}, {70, 124}, {60, 128}, {67, 130}};
        for (QPointF rose : roses) {
            painter.setBrush(QColor(200, 60, 80));
            painter.drawEllipse(rose, 4, 3.6);
            painter.setBrush(QColor(240, 130, 140));
            painter.drawEllipse(rose + QPointF(-0.5, -0.6), 1.7, 1.5);
        }
        // The hand comes last so it lies over the posy's left side.
        painter.setBrush(QColor(220, 180, 150));
        painter.drawEllipse(QPointF(50, 128), 7, 4.5);
    }
    // Aging runs after the painter's scope has closed and works on the oversized pixels, so the
    // scale below also softens the vignette and the grain.
    ageLikeAPhotograph(image, 0x5eed01);
    // Scaling to field size times pixelRatio and setting the same device pixel ratio makes
    // drawImage cover exactly the field in logical units. A 50 by 70 field at ratio 2 gets a 100
    // by 140 pixel image.
    QImage small = image.scaled(int(field.width()) * pixelRatio(), int(field.height()) * pixelRatio(),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(pixelRatio());
    target.drawImage(field.topLeft(), small);
    // A thin dark line, as where a print meets its mount.
    target.setPen(QPen(QColor(60, 44, 36), 1));
    target.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-wide pen, which is centred on the path, inside the field
    // and on whole pixels.
    target.drawRect(field.adjusted(0.5, 0.5, -0.5, -0.5));
}

QImage drawFarewell()
{
    // The cartoon uses a fixed 396 by 245 space, with the figure on the left and the caption
    // centred at x = 283.
    QImage image = newImage(396, 245, QColor(255, 247, 214));
    QPainter painter(&image);
    antialiased(painter);

    // A comic burst behind the startled baby.
    QLinearGradient sky(0, 0, 0, 245);
    sky.setColorAt(0, QColor(255, 250, 226));
    sky.setColorAt(1, QColor(255, 230, 196));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(QColor(255, 170, 80), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 214, 120));
    // Both bursts share a centre: an outlined outer star, then a lighter, smaller star without an
    // outline over it.
    painter.drawPath(starPath(QPointF(70, 96), 92, 64, 14, -80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 170));
    painter.drawPath(starPath(QPointF(70, 96), 66, 50, 14, -67));

    // Sets a round-capped, round-joined ink pen of the given width. The brush is left alone, so
    // each shape sets its own fill.
    const auto ink = [&](double width) {
        painter.setPen(QPen(kCartoonInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };

    // Legs and feet.
    ink(2.5);
    painter.setBrush(kBabySkin);
    painter.drawPath(limb(QPointF(56, 196), QPointF(50, 224), 17, 14));
    painter.drawPath(limb(QPointF(86, 196), QPointF(94, 224), 17, 14));
    painter.drawEllipse(QPointF(44, 229), 12, 7);
    painter.drawEllipse(QPointF(100, 229), 12, 7);

    // Arms: one flung up in fright, the other held out to the right.
    painter.drawPath(limb(QPointF(44, 150), QPointF(22, 124), 13, 11));
    painter.drawEllipse(QPointF(19, 118), 8.5, 8.5);
    painter.drawPath(limb(QPointF(98, 150), QPointF(124, 134), 13, 11));
    painter.drawEllipse(QPointF(129, 131), 8.5, 8);
    ink(1.8);
    // Three fingers fan out from the right hand. Each starts 6 units from the hand's centre along
    // its angle in radians and runs 5 units further. At 0.2 a finger spans about (134.9, 132.2) to
    // (139.8, 133.2).
    for (double a : {-0.9, -0.35, 0.2}) {
        const QPointF base(129 + 6 * std::cos(a), 131 + 6 * std::sin(a));
        painter.drawLine(base, base + QPointF(5 * std::cos(a), 5 * std::sin(a)));
    }

    // Round tummy and the pink pants.
    ink(2.5);
    painter.setBrush(kBabySkin);
    painter.drawEllipse(QPointF(71, 160), 34, 32);
    QPainterPath pants;
    pants.moveTo(38, 170);
    pants.cubicTo(50, 176, 92, 176, 104, 170);
    pants.cubicTo(108, 188, 100, 204, 90, 206);
    pants.cubicTo(82, 200, 76, 198, 71, 200);
    pants.cubicTo(66, 198, 60, 200, 52, 206);
    pants.cubicTo(42, 204, 34, 188, 38, 170);
    pants.closeSubpath();
    painter.setBrush(kBabyPink);
    painter.drawPath(pants);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    for (QPointF dot : {QPointF(52, 184), QPointF(70, 188), QPointF(88, 183), QPointF(61, 194),
                        QPointF(81, 194)})
        painter.drawEllipse(dot, 2.4, 2.4);
    ink(1.5);
    // Qt arcs take sixteenths of a degree, counter-clockwise from three o'clock. The range 200 to
    // 340 degrees is the lower part of the ellipse; here it is a small curve on the tummy.
    painter.drawArc(QRectF(64, 160, 10, 8), 200 * 16, 140 * 16);

    // Big head, startled.
    ink(2.5);
    painter.setBrush(kBabySkin);
    // The ears go first and the 44 by 42 head over them, so only their outer halves show.
    painter.drawEllipse(QPointF(28, 84), 8, 10);
    painter.drawEllipse(QPointF(114, 84), 8, 10);
    painter.drawEllipse(QPointF(71, 80), 44, 42);
    ink(2.2);
    // The curl is only stroked, with no fill.
    painter.setBrush(Qt::NoBrush);
    QPainterPath curl;
    curl.moveTo(68, 39);
    curl.cubicTo(64, 24, 80, 20, 82, 30);
    curl.cubicTo(83, 36, 74, 37, 74, 31);
    painter.drawPath(curl);
    ink(2.2);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(55, 78), 10, 13);
    painter.drawEllipse(QPointF(87, 78), 10, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCartoonInk);
    painter.drawEllipse(QPointF(56, 79), 3.2, 3.6);
    painter.drawEllipse(QPointF(86, 79), 3.2, 3.6);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(57, 77.6), 1.1, 1.1);
    painter.drawEllipse(QPointF(87, 77.6), 1.1, 1.1);
    ink(2.4);
    painter.setBrush(Qt::NoBrush);
    // The range 20 to 160 degrees is the upper part of each ellipse, which gives raised brows
    // above the eyes.
    painter.drawArc(QRectF(44, 52, 20, 12), 20 * 16, 140 * 16);
    painter.drawArc(QRectF(78, 52, 20, 12), 20 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 150, 150, 120));
    painter.drawEllipse(QPointF(44, 98), 7, 4.5);
    painter.drawEllipse(QPointF(98, 98), 7, 4.5);
    ink(2.2);
    painter.setBrush(QColor(160, 40, 60));
    painter.drawEllipse(QPointF(71, 105), 6.5, 8.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 110, 120));
    // The pink tongue is painted over the lower half of the open mouth.
    painter.drawEllipse(QPointF(71, 109), 3.5, 3);

    // Fright marks and a drop of sweat.
    ink(3);
    // Angles are in degrees, and negative ones point upwards because y grows downwards. Each mark
    // starts on a 52 by 50 ellipse just outside the head and runs 12 units outwards: -30 degrees
    // gives about (116.0, 55.0) to (126.4, 49.0).
    for (double angle : {-150.0, -120.0, -60.0, -30.0}) {
        const double r = angle * M_PI / 180;
        const QPointF from(71 + 52 * std::cos(r), 80 + 50 * std::sin(r));
        painter.drawLine(from, from + QPointF(12 * std::cos(r), 12 * std::sin(r)));
    }
    painter.setBrush(QColor(150, 210, 255));
    ink(1.8);
    QPainterPath drop;
    drop.moveTo(112, 46);
    drop.cubicTo(118, 56, 120, 62, 114, 64);
    drop.cubicTo(108, 64, 108, 56, 112, 46);
    painter.drawPath(drop);

    // The caption, cut from the font so it never changes with the machine.
    const QColor captionInk(52, 36, 90);
    const auto caption = [&](const QString& text, Face face, double size, double baseline,
                             const QColor& colour) {
        // Each line becomes a path that is shifted so its bounding box is centred at x = 283, with
        // the given value as the baseline.
        QPainterPath path = textPath(face, text, size);
        path.translate(283 - path.boundingRect().center().x(), baseline);
        // The white 4-wide stroke is drawn first and the fill over it, so the fill hides the
        // stroke's inner half and leaves a 2-unit white outline.
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(path);
    };
    caption("Lost it all?", Face::SansBoldOblique, 27, 60, QColor(200, 40, 70));
    caption("Hand over", Face::SansBold, 22, 104, captionInk);
    caption("your pants...", Face::SansBold, 22, 132, captionInk);
    caption("...or your", Face::SansBold, 22, 178, captionInk);
    caption("watch!", Face::SansBoldOblique, 34, 216, QColor(200, 40, 70));
    return image;
}

QImage drawSinger(SingerPose pose)
{
    // Fixed 270 by 400 space. The painter lives in an inner scope, which closes before paintGrain
    // works on the finished pixels.
    QImage image = newImage(270, 400, QColor(26, 8, 18));
    {
        QPainter painter(&image);
        antialiased(painter);
        painter.setPen(Qt::NoPen);

        // Dark stage, a spotlight cone and its pool on the boards.
        QRadialGradient backLight(QPointF(130, 150), 190);
        backLight.setColorAt(0, QColor(96, 34, 60));
        backLight.setColorAt(1, QColor(20, 6, 16));
        painter.fillRect(image.rect(), backLight);
        QLinearGradient boards(0, 318, 0, 400);
        boards.setColorAt(0, QColor(92, 52, 30));
        boards.setColorAt(1, QColor(40, 20, 12));
        painter.fillRect(QRectF(0, 318, 270, 82), boards);
        painter.setPen(QPen(QColor(30, 14, 8), 1));
        // Board seams run from points 22 apart at y = 318 to points 50 apart at the bottom,
        // fanning out from x = 135. The outer seams leave the image and are clipped.
        for (int i = -8; i <= 8; ++i)
            painter.drawLine(QPointF(135 + i * 22, 318), QPointF(135 + i * 50, 400));
        painter.setPen(Qt::NoPen);

        QPainterPath cone;
        cone.moveTo(112, 0);
        cone.lineTo(158, 0);
        cone.lineTo(236, 372);
        cone.lineTo(36, 372);
        cone.closeSubpath();
        // The cone widens from 46 units at the top to 200 at y = 372. Its alpha fades from 110 to
        // 30 downwards, so the stage shows through more near the boards.
        QLinearGradient beam(0, 0, 0, 372);
        beam.setColorAt(0, QColor(255, 240, 200, 110));
        beam.setColorAt(1, QColor(255, 240, 200, 30));
        painter.setBrush(beam);
        painter.drawPath(cone);
        // The pool's gradient fades to full transparency at radius 110, the ellipse's half-width.
        QRadialGradient pool(QPointF(136, 360), 110);
        pool.setColorAt(0, QColor(255, 236, 190, 170));
        pool.setColorAt(1, QColor(255, 236, 190, 0));
        painter.setBrush(pool);
        painter.drawEllipse(QPointF(136, 360), 110, 26);

        // Velvet curtains at both sides and a valance with a gold fringe.
        for (int side : {0, 1}) {
            QPainterPath curtain;
            if (side == 0) {
                curtain.moveTo(0, 0);
                curtain.lineTo(62, 0);
                curtain.cubicTo(44, 120, 30, 250, 48, 400);
                curtain.lineTo(0, 400);
            } else {
                curtain.moveTo(270, 0);
                curtain.lineTo(208, 0);
                curtain.cubicTo(226, 120, 240, 250, 222, 400);
                curtain.lineTo(270, 400);
            }
            curtain.closeSubpath();
            QLinearGradient folds(side == 0 ? 0 : 270, 0, side == 0 ? 60 : 210, 0);
            for (int i = 0; i <= 8; ++i)
                folds.setColorAt(i / 8.0, i % 2 ? QColor(170, 24, 40) : QColor(86, 8, 20));
            painter.setBrush(folds);
            painter.drawPath(curtain);
        }
        QLinearGradient valance(0, 0, 270, 0);
        for (int i = 0; i <= 12; ++i)
            valance.setColorAt(i / 12.0, i % 2 ? QColor(176, 26, 44) : QColor(110, 12, 26));
        painter.setBrush(valance);
        QPainterPath top;
        top.moveTo(0, 0);
        top.lineTo(270, 0);
        top.lineTo(270, 30);
        // Six quadratic scallops, each 45 units wide, run right to left from (270, 30) to (0, 30)
        // and dip to y = 46 in their middles. Six times 45 covers the full 270 units.
        for (int i = 5; i >= 0; --i)
            top.quadTo(i * 45 + 22.5, 46, i * 45, 30);
        top.closeSubpath();
        painter.drawPath(top);
        painter.setPen(QPen(QColor(236, 186, 70), 2.5));
        painter.setBrush(Qt::NoBrush);
        // The fringe repeats the scallop curve without the top edge and is only stroked, in gold.
        QPainterPath fringe;
        fringe.moveTo(270, 30);
        for (int i = 5; i >= 0; --i)
            fringe.quadTo(i * 45 + 22.5, 46, i * 45, 30);
        painter.drawPath(fringe);
        painter.setPen(Qt::NoPen);

        // The microphone stand, on the singer's left.
        const QColor chrome(200, 204, 214);
        painter.setBrush(QColor(40, 40, 48));
        // The stand's base, pole and angled arm go before the gown and body, so the figure
        // overlaps them.
        painter.drawEllipse(QPointF(176, 366), 24, 6);
        painter.setBrush(chrome);
        painter.drawPath(limb(QPointF(176, 364), QPointF(176, 150), 4));
        painter.drawPath(limb(QPointF(176, 152), QPointF(160, 128), 3.4));

        // Gown: a long sequinned sheath flaring at the hem.
        QPainterPath gown;
        gown.moveTo(108, 150);
        gown.cubicTo(104, 190, 112, 220, 116, 250);
        gown.cubicTo(118, 290, 100, 330, 88, 368);
        gown.lineTo(178, 368);
        gown.cubicTo(160, 330, 150, 290, 152, 250);
        gown.cubicTo(156, 220, 164, 190, 158, 150);
        gown.cubicTo(146, 158, 120, 158, 108, 150);
        gown.closeSubpath();
        QLinearGradient silk(100, 0, 170, 0);
        silk.setColorAt(0, QColor(120, 10, 30));
        silk.setColorAt(0.45, QColor(222, 40, 60));
        silk.setColorAt(1, QColor(110, 8, 26));
        painter.setBrush(silk);
        painter.drawPath(gown);
        // 140 candidate sparkles fall in the gown's bounding box, and any outside the gown are
        // skipped. Alpha is drawn only for kept points, so a change to the gown's shape also moves
        // every later sparkle.
        Rng sparkle(0x5146e2);
        for (int i = 0; i < 140; ++i) {
            const QPointF point(sparkle.uniform(96, 176), sparkle.uniform(150, 366));
            if (!gown.contains(point))
                continue;
            painter.setBrush(QColor(255, 220, 220, int(sparkle.uniform(80, 220))));
            painter.drawEllipse(point, 0.9, 0.9);
        }

        const QColor skin(238, 196, 164);
        const QColor skinShade(204, 150, 120);
        // Shoulders, neck and head.
        painter.setBrush(skinShade);
        // The neck is a shaded rectangle whose ends the head and shoulders cover.
        painter.drawRect(QRectF(124, 120, 16, 30));
        painter.setBrush(skin);
        QPainterPath shoulders;
        shoulders.moveTo(104, 156);
        shoulders.cubicTo(106, 142, 120, 138, 132, 138);
        shoulders.cubicTo(144, 138, 158, 142, 162, 156);
        shoulders.cubicTo(146, 160, 120, 160, 104, 156);
        painter.drawPath(shoulders);

        // Hair: full waves behind the face.
        const QColor hair(70, 30, 24);
        painter.setBrush(hair);
        // The hair masses go before the face, so they frame it from behind.
        painter.drawEllipse(QPointF(132, 96), 30, 32);
        painter.drawEllipse(QPointF(112, 118), 14, 20);
        painter.drawEllipse(QPointF(152, 118), 14, 20);
        QRadialGradient face(QPointF(128, 96), 26);
        face.setColorAt(0, QColor(248, 212, 182));
        face.setColorAt(1, skinShade);
        painter.setBrush(face);
        painter.drawEllipse(QPointF(132, 104), 17, 22);
        painter.setBrush(QColor(96, 42, 32));
        QPainterPath wave;
        wave.moveTo(112, 100);
        wave.cubicTo(110, 76, 130, 70, 140, 76);
        wave.cubicTo(150, 72, 158, 84, 152, 98);
        wave.cubicTo(148, 86, 138, 84, 130, 88);
        wave.cubicTo(122, 86, 116, 90, 112, 100);
        painter.drawPath(wave);

        // Eyes closed in the song, lashes, red lips open on a note.
        painter.setPen(QPen(QColor(50, 24, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(119, 98, 10, 6), 200 * 16, 140 * 16);
        painter.drawArc(QRectF(136, 98, 10, 6), 200 * 16, 140 * 16);
        painter.drawLine(QPointF(120, 92), QPointF(128, 91));
        painter.drawLine(QPointF(137, 91), QPointF(145, 92));
        painter.setPen(QPen(QColor(190, 130, 110), 1.2));
        painter.drawLine(QPointF(133, 104), QPointF(131, 112));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 30, 50));
        painter.drawEllipse(QPointF(132.5, 118), 5, 3.6);
        painter.setBrush(QColor(80, 10, 20));
        painter.drawEllipse(QPointF(132.5, 118.5), 2.8, 1.8);
        painter.setBrush(QColor(240, 140, 130, 110));
        painter.drawEllipse(QPointF(122, 110), 4, 3);
        painter.drawEllipse(QPointF(143, 110), 4, 3);
        painter.setBrush(QColor(250, 240, 220));
        painter.drawEllipse(QPointF(115.5, 116), 2, 2);
        painter.drawEllipse(QPointF(149.5, 116), 2, 2);

        // The classic grille microphone in front of her lips.
        painter.setBrush(QColor(150, 154, 166));
        painter.drawRoundedRect(QRectF(150, 112, 16, 24), 7, 7);
        painter.setBrush(chrome);
        painter.drawRoundedRect(QRectF(152, 114, 12, 20), 5, 5);
        // The four grille lines are stroked over the microphone's chrome head.
        painter.setPen(QPen(QColor(110, 114, 126), 1));
        for (int i = 0; i < 4; ++i)
            painter.drawLine(QPointF(153, 118 + i * 4), QPointF(163, 118 + i * 4));
        painter.setPen(Qt::NoPen);

        // Arms: the left one holds the stand, the right one is the pose.
        const auto arm = [&](QPointF shoulder, QPointF elbow, QPointF hand) {
            painter.setBrush(skin);
            painter.drawPath(limb(shoulder, elbow, 11, 9).united(limb(elbow, hand, 9, 7.5)));
            painter.drawEllipse(hand, 6, 6.5);
        };
        // The arm ending at (176, 172) near the stand is the same in both poses. Only the other
        // arm and the bracelet depend on the pose.
        arm(QPointF(156, 152), QPointF(172, 200), QPointF(176, 172));
        if (pose == SingerPose::HandAtHead)
            arm(QPointF(110, 152), QPointF(84, 118), QPointF(112, 84));
        else
            arm(QPointF(110, 152), QPointF(102, 190), QPointF(126, 140));
        painter.setBrush(QColor(250, 240, 210));
        // The bracelet sits just left of and below whichever hand the pose places: 4 left and 5
        // down from (112, 84), or 5 left and 6 down from (126, 140).
        const QPointF bracelet = pose == SingerPose::HandAtHead ? QPointF(108, 89)
                                                                : QPointF(121, 146);
        painter.drawEllipse(bracelet, 3.2, 3.2);

        // Notes drifting up into the light.
        painter.setBrush(QColor(255, 214, 110, 200));
        // A note is a head ellipse, a stem 2.6 sizes tall at its right side and a flag at the
        // stem's top. Size 7 gives a 4.9 by 3.5 head and an 18.2-unit stem.
        const auto note = [&](QPointF at, double size) {
            painter.drawEllipse(at, size * 0.7, size * 0.5);
            painter.drawRect(QRectF(at.x() + size * 0.55, at.y() - size * 2.6, size * 0.18,
                                    size * 2.6));
            painter.drawRect(QRectF(at.x() + size * 0.55, at.y() - size * 2.6, size * 0.9,
                                    size * 0.4));
        };
        note(QPointF(186, 92), 7);
        note(QPointF(206, 66), 5.5);
        note(QPointF(80, 70), 6);
    }
    // Grain is applied after the painter has finished and uses its own seed, apart from the
    // sparkles' seed.
    paintGrain(image, 0.12, 0x5146e3);
    return image;
}

} // namespace picturegen
