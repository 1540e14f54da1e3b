#pragma once
// Small drawing helpers shared by the card, crystal and interface artwork.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

namespace artgen
{

// A fixed-seed generator (SplitMix64) whose output is the same on every machine and library,
// unlike the distributions of <random>.
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    double Uniform(); // [0, 1)
    double Range(double low, double high) { return low + (high - low) * Uniform(); }

private:
    std::uint64_t state_;
};

inline constexpr double Pi = 3.14159265358979323846;

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(const QColor& c, int alpha);

QPainterPath Polygon(const std::vector<QPointF>& points);
// A star of `points` tips; the first tip points up, turned by `turnDegrees`.
QPainterPath Star(QPointF centre, int points, double outer, double inner, double turnDegrees = 0);
// A smooth closed curve through every point (Catmull-Rom turned into cubic Béziers).
QPainterPath SmoothClosed(const std::vector<QPointF>& points);
// A smooth open curve through every point.
QPainterPath SmoothOpen(const std::vector<QPointF>& points);
// An irregular rounded outline about an ellipse, each radius varied by up to `wobble` of itself.
std::vector<QPointF> BlobPoints(QPointF centre, double rx, double ry, int count, double wobble, Rng& rng,
                                double turnDegrees = 0);
// The figure-of-eight of infinity, `width` wide.
QPainterPath Lemniscate(QPointF centre, double width);
// A rounded five-petalled rose seen from the front.
void DrawRose(QPainter& p, QPointF centre, double radius, const QColor& petals, const QColor& heart);
// A four-rayed glint.
void DrawSparkle(QPainter& p, QPointF centre, double size, const QColor& colour);
// A soft round glow fading out from `colour`.
void DrawGlow(QPainter& p, QPointF centre, double radius, const QColor& colour);

// The outline of `text` in the given DejaVu family, as a path whose baseline starts at the origin.
// Outlines keep the lettering independent of the machine's hinting settings.
QPainterPath TextPath(const QString& text, const QString& family, double pixelSize, bool bold);

} // namespace artgen
