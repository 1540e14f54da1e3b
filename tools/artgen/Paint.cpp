/*
 * Shared drawing helpers: a seeded 64-bit generator, colour blending, and path builders for
 * polygons, stars, smooth curves through points, wobbly blobs and a figure-eight. It also has
 * painter routines for roses, sparkles and glows, and scalable text outlines. BlobPoints takes its
 * randomness from Rng, so the same seed and call order give the same shapes. The painter routines
 * save and restore the painter, so the caller's pen and brush survive. DrawSparkle builds on
 * DrawGlow and Star.
 */
#include "Paint.h"

#include <QFont>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace artgen
{

std::uint64_t Rng::Next()
{
    // Each call advances the state by a fixed odd step, then scrambles it with two
    // xor-shift-multiply rounds, so equal starting states give equal sequences.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Uniform()
{
    // The top 53 bits scaled by 2^-53 give a value in [0, 1) that never reaches 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    // t is not clamped and alpha is blended too: t = 0 gives a, t = 1 gives b, t = 0.5 the
    // midpoint.
    auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(
        static_cast<float>(lerp(a.redF(), b.redF())), static_cast<float>(lerp(a.greenF(), b.greenF())),
        static_cast<float>(lerp(a.blueF(), b.blueF())), static_cast<float>(lerp(a.alphaF(), b.alphaF())));
}

QColor WithAlpha(const QColor& c, int alpha)
{
    QColor result = c;
    result.setAlpha(alpha);
    return result;
}

QPainterPath Polygon(const std::vector<QPointF>& points)
{
    QPainterPath path;
    // An empty list gives an empty path; one point gives a moveTo followed by a close.
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    path.closeSubpath();
    return path;
}

QPainterPath Star(QPointF centre, int points, double outer, double inner, double turnDegrees)
{
    std::vector<QPointF> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners are 180/points degrees apart and alternate outer and inner, starting straight up
        // when turnDegrees is 0 (y grows downward). A 4-point star has 8 corners 45° apart.
        const double angle = (turnDegrees - 90.0) * Pi / 180.0 + i * Pi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        corners.emplace_back(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return Polygon(corners);
}

QPainterPath SmoothClosed(const std::vector<QPointF>& points)
{
    QPainterPath path;
    const std::size_t n = points.size();
    // With fewer than 3 points there is no curve to smooth, so straight edges are used.
    if (n < 3)
        return Polygon(points);
    path.moveTo(points[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& p0 = points[(i + n - 1) % n];
        const QPointF& p1 = points[i];
        const QPointF& p2 = points[(i + 1) % n];
        const QPointF& p3 = points[(i + 2) % n];
        // Catmull-Rom tangents turned into Bézier control points; indices wrap, so the last
        // segment returns to points[0] without a kink.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath SmoothOpen(const std::vector<QPointF>& points)
{
    QPainterPath path;
    const std::size_t n = points.size();
    if (n == 0)
        return path;
    path.moveTo(points[0]);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // At each end the endpoint stands in for the missing neighbour; a single point yields only
        // a moveTo.
        const QPointF& p0 = points[i == 0 ? 0 : i - 1];
        const QPointF& p1 = points[i];
        const QPointF& p2 = points[i + 1];
        const QPointF& p3 = points[i + 2 < n ? i + 2 : n - 1];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

std::vector<QPointF> BlobPoints(QPointF centre, double rx, double ry, int count, double wobble, Rng& rng,
                                double turnDegrees)
{
    std::vector<QPointF> points;
    const double turn = turnDegrees * Pi / 180.0;
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * Pi * i / count;
        // Each point draws once from rng, so radius scales fall in [1 - wobble, 1 + wobble).
        const double scale = 1.0 + wobble * (rng.Uniform() * 2.0 - 1.0);
        const double x = rx * scale * std::cos(angle);
        const double y = ry * scale * std::sin(angle);
        // Rotates the ellipse point by turn about centre.
        points.emplace_back(centre.x() + x * std::cos(turn) - y * std::sin(turn),
                            centre.y() + x * std::sin(turn) + y * std::cos(turn));
    }
    return points;
}

QPainterPath Lemniscate(QPointF centre, double width)
{
    QPainterPath path;
    const double a = width / 2.0;
    const int steps = 96;
    // The curve is sampled at 96 steps, and i = steps repeats the start point.
    for (int i = 0; i <= steps; ++i) {
        const double t = 2.0 * Pi * i / steps;
        // Lemniscate of Bernoulli: x reaches ±a at t = 0 and π, so the full width equals width; at
        // t = π/2 the curve crosses centre.
        const double d = 1.0 + std::sin(t) * std::sin(t);
        const QPointF point(centre.x() + a * std::cos(t) / d, centre.y() + a * std::sin(t) * std::cos(t) / d);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void DrawRose(QPainter& p, QPointF centre, double radius, const QColor& petals, const QColor& heart)
{
    p.save();
    // The outline is kept at 0.6 px or more so small roses still show an edge.
    p.setPen(QPen(petals.darker(150), std::max(0.6, radius * 0.12)));
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        // Five petals 72° apart, starting straight up, are centred at half the radius with radius
        // 0.52, so they overlap. The heart is drawn after them, on top.
        const double angle = -Pi / 2 + i * 2.0 * Pi / 5.0;
        const QPointF c(centre.x() + radius * 0.5 * std::cos(angle),
                        centre.y() + radius * 0.5 * std::sin(angle));
        p.drawEllipse(c, radius * 0.52, radius * 0.52);
    }
    p.setBrush(heart);
    p.drawEllipse(centre, radius * 0.32, radius * 0.32);
    p.restore();
}

void DrawSparkle(QPainter& p, QPointF centre, double size, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    // A half-transparent glow is drawn under a thin four-point star whose inner radius is 18% of
    // size.
    DrawGlow(p, centre, size * 0.9, WithAlpha(colour, 120));
    p.setBrush(colour);
    p.drawPath(Star(centre, 4, size, size * 0.18));
    p.restore();
}

void DrawGlow(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, colour);
    glow.setColorAt(1.0, WithAlpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

QPainterPath TextPath(const QString& text, const QString& family, double pixelSize, bool bold)
{
    // Outlines are taken at a large whole pixel size and scaled down, so any size is possible and no
    // screen resolution enters.
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    // Scales the 100 px outline by pixelSize / 100 (20 px gives 0.2); the baseline starts at the
    // origin.
    return QTransform::fromScale(pixelSize / 100.0, pixelSize / 100.0).map(path);
}

} // namespace artgen
