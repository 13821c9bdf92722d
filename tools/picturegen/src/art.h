#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace picturegen {

// Our own generator rather than <random>: the standard distributions differ between libraries,
// and the pictures must come out the same wherever they are drawn.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    int below(int count) { return int(next() % std::uint64_t(count)); }

private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1]; fractal sums of it give cloth, clouds and brush texture.
double valueNoise(double x, double y, std::uint32_t seed);
double fractalNoise(double x, double y, int octaves, std::uint32_t seed);

enum class Face {
    Sans,
    SansBold,
    SansBoldOblique,
    SerifBold,
    SerifItalic,
    SerifBoldItalic,
};

// Lettering is cut from the font file's outlines, so it never depends on the fonts installed.
// The path starts at the origin on the baseline.
QPainterPath textPath(Face face, const QString& text, double pixelSize, double tracking = 0);
// The same, moved so its ink box is centred on the given point.
QPainterPath centredText(Face face, const QString& text, double pixelSize, QPointF centre,
                         double tracking = 0);
// Scales a path about its ink box so the box fits the given size, then centres it on a point.
QPainterPath fitted(const QPainterPath& path, QPointF centre, double maxWidth, double maxHeight);

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& colour, double factor); // < 1 darker, > 1 lighter
double clamp01(double value);
double smoothStep(double edge0, double edge1, double value);

// Sharper copies for high-DPI screens are the same drawing on a canvas this many times larger;
// painters on it still work in the listed picture's pixels. 1 draws the listed pictures.
void setPixelRatio(int ratio);
int pixelRatio();
// Where a canvas pixel's centre lies in the listed picture's pixels: the pixel itself at ratio 1.
inline double logical(int canvasPixel)
{
    return (canvasPixel + 0.5) / pixelRatio() - 0.5;
}
// The listed picture's pixel a canvas pixel falls in, for patterns drawn pixel by pixel.
inline int logicalPixel(int canvasPixel)
{
    return canvasPixel / pixelRatio();
}
QRectF logicalRect(const QImage& image);

QImage newImage(int width, int height, const QColor& fill = Qt::white);
void antialiased(QPainter& painter);

QPainterPath starPath(QPointF centre, double outer, double inner, int points,
                      double rotationDegrees = -90);
QPainterPath sparklePath(QPointF centre, double radius, double waist);
QPainterPath roundedPolygon(const QPolygonF& polygon, double radius);
// A soft round glow, strongest in the middle.
void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour);
// A thick line with round ends, as a filled path, for limbs and tools of silhouettes.
QPainterPath limb(QPointF from, QPointF to, double width);
QPainterPath limb(QPointF from, QPointF to, double widthFrom, double widthTo);

// Gentle brush-stroke grain over a finished painting, so it reads as painted rather than vector.
void paintGrain(QImage& image, double strength, std::uint32_t seed, double scale = 3.0);
void vignette(QImage& image, double strength);

} // namespace picturegen
