/*
 * Paints the 21 stone pictures, one per position, each as a square image. DrawCrystal makes the
 * image, fills a dark ground with a pool of light, scales for pixel density, moves the origin to
 * the centre, seeds an Rng from the position and calls that position's drawing function from the
 * Crystals table. Each stone function paints about (0, 0) with the small helpers above it, which
 * stack shadows, faceted polygons, gradients, glows and glosses in painter order, so later shapes
 * cover earlier ones. Lit turns a facet's facing into a brightness for one light from the upper
 * left, and the cut stones use it to choose their facet shades. Most helpers undo their transform
 * or clip changes with save and restore, but Facet leaves its pen and brush set on the painter.
 * Each stone takes its random draws from the one Rng in a fixed order, so adding, removing or
 * reordering a draw changes every later random shape in that picture.
 */
#include "Crystals.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen
{
namespace
{

// Stones are drawn about the centre of the picture, within about 54 px of it, lit from the upper left.

QPainterPath ScaledAbout(const QPainterPath& path, QPointF about, double sx, double sy)
{
    // A point goes through these steps in reverse order of the calls: shift by -about, scale,
    // shift back. With about (7, -2) and 0.88, the point (57, -2) becomes (50, 0), then (44, 0),
    // then (51, -2), so `about` stays fixed and everything else closes in on it.
    QTransform t;
    t.translate(about.x(), about.y());
    t.scale(sx, sy);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

void Shadow(QPainter& p, QPointF centre, double rx, double ry, int alpha = 200)
{
    // The save and restore keep the translate and the squash out of the caller's painter. Scaling
    // y by ry/rx turns the circle of radius rx, and its radial gradient with it, into an ellipse
    // rx wide and ry high: Shadow(p, {0, 44}, 52, 10) gives an oval 104 by 20 px.
    p.save();
    p.translate(centre);
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    // Opacity falls from `alpha` at the middle to half of it at 0.6 of the radius and to nothing
    // at the rim; the half is integer division, so 230 gives 115.
    g.setColorAt(0, QColor(0, 0, 0, alpha));
    g.setColorAt(0.6, QColor(0, 0, 0, alpha / 2));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// A soft oval gloss, turned by `turn` degrees.
void Gloss(QPainter& p, QPointF centre, double rx, double ry, int alpha, double turn = -30)
{
    // Rotation comes before the y squash, so the oval's long axis lies along `turn`: with the
    // default -30 it rises toward the upper right. The save and restore undo all three steps for
    // the caller.
    p.save();
    p.translate(centre);
    p.rotate(turn);
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    // The centre has `alpha` white, a third of it halfway out (integer division, so 230 gives 76),
    // and transparent white at the rim.
    g.setColorAt(0.5, QColor(255, 255, 255, alpha / 3));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

void Facet(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& edge, double width = 0.6)
{
    // A width of 0 or less draws no outline at all, which is how callers fill a shape without an
    // edge. Pen and brush are set without a save, so they stay on the painter for whatever the
    // caller draws next.
    p.setPen(width > 0 ? QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPointF Polar(double radius, double degrees, QPointF centre = {})
{
    // Angles are in degrees from the +x axis; because y grows downward, positive angles turn
    // clockwise on screen. Polar(50, -90, {0, 6}) gives (0, -44), straight above the centre.
    const double a = degrees * Pi / 180.0;
    return {centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)};
}

QPointF Lerp(QPointF a, QPointF b, double t)
{
    // t = 0 gives a and t = 1 gives b; values outside 0..1 extend the line beyond either end.
    return a + (b - a) * t;
}

QLinearGradient Linear(QPointF from, QPointF to, const QColor& a, const QColor& b)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QRadialGradient Radial(QPointF centre, double radius, std::initializer_list<std::pair<double, QColor>> stops,
                       QPointF focal = QPointF(1e9, 1e9))
{
    // The far-off default focal point means that no focal point was given: any focal x above 1e8
    // is replaced by the centre, which gives a plain centred radial gradient.
    QRadialGradient g(centre, radius, focal.x() > 1e8 ? centre : focal);
    // Each pair is a position, from 0 at the centre to 1 at the radius, and the colour it takes.
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

// How much a surface facing `degrees` (0 = right, -90 = up) is lit from the upper left, 0..1.
double Lit(double degrees)
{
    // -125 degrees points up and to the left, since -90 is up and -180 is left. A face turned to
    // -125 gives 1 and one turned to 55 (lower right) gives 0. Faces at right angles to the light,
    // -35 or 145, give 0.5, and a face turned straight up, -90, gives about 0.91.
    const double light = -125.0;
    return 0.5 + 0.5 * std::cos((degrees - light) * Pi / 180.0);
}

std::vector<QPointF> Jittered(const std::vector<QPointF>& points, QPointF about, double scale, double jitter,
                              Rng& rng)
{
    // Each point is pulled toward `about` by `scale`, then moved by independent x and y offsets
    // within ±jitter. Every point costs two random draws, so longer outlines use more of the
    // sequence and shift all later draws.
    std::vector<QPointF> result;
    for (const QPointF& pt : points)
        result.push_back(about + (pt - about) * scale +
                         QPointF(rng.Range(-jitter, jitter), rng.Range(-jitter, jitter)));
    return result;
}

// ---------------------------------------------------------------------------------------------------

// One six-sided crystal with a pointed end, seen from the side; `tint` carries its colour and opacity.
void Prism(QPainter& p, QPointF base, double turn, double length, double width, const QColor& tint)
{
    // Drawn in a local frame: the base sits at the origin, `turn` tilts the crystal, and the body
    // runs up the negative y axis to `top` before the pyramid begins. The save and restore undo
    // the frame for the caller.
    p.save();
    p.translate(base);
    p.rotate(turn);
    // Width 24 and length 66 give w = 12, top = -66 and a tip 21.6 high, so the apex is at (0,
    // -87.6). The faces split at 0.4 w on each side, giving a narrow left face, a broad front face
    // and a narrow right face.
    const double w = width / 2, top = -length, tip = width * 0.9;
    const QPointF apex(0, top - tip);
    const QColor edge(255, 255, 255, 170);
    // Both shades keep the tint's alpha, so a translucent tint stays translucent across all six
    // faces.
    const QColor light = Mix(tint, QColor(255, 255, 255, tint.alpha()), 0.6);
    const QColor dark = Mix(tint, QColor(60, 50, 45, tint.alpha()), 0.45);
    // Left faces take the lighter shade and right faces the darker one, to match the upper-left
    // light. The outer edges end 3 px lower at the top and the inner ones 2 px lower at the base,
    // which bends the face lines round the hexagon's curve.
    Facet(p, Polygon({{-w, 0}, {-w * 0.4, 2}, {-w * 0.4, top}, {-w, top + 3}}),
          Linear({0, 0}, {0, top}, tint, light), edge);
    Facet(p, Polygon({{-w * 0.4, 2}, {w * 0.4, 2}, {w * 0.4, top}, {-w * 0.4, top}}),
          Linear({-w, 0}, {w, 0}, WithAlpha(light, 150), WithAlpha(tint, 120)), edge);
    Facet(p, Polygon({{w * 0.4, 2}, {w, 0}, {w, top + 3}, {w * 0.4, top}}),
          Linear({0, 0}, {0, top}, dark, tint), edge);
    Facet(p, Polygon({{-w, top + 3}, {-w * 0.4, top}, apex}), WithAlpha(light, 230), edge);
    Facet(p, Polygon({{-w * 0.4, top}, {w * 0.4, top}, apex}),
          Linear({0, top}, apex, WithAlpha(tint, 170), light), edge);
    Facet(p, Polygon({{w * 0.4, top}, {w, top + 3}, apex}), WithAlpha(dark, 220), edge);
    // a ghost of an inner growth line and a bright edge
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    p.drawLine(QPointF(-w * 0.1, -length * 0.2), QPointF(-w * 0.1, top + 4));
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-w * 0.4, top), apex);
    p.restore();
}

void QuartzCrystal(QPainter& p, Rng& rng)
{
    // Shadow and matrix rock go first so every prism stands on them; the rock's edge width of 0
    // leaves it without an outline.
    Shadow(p, {0, 44}, 52, 10);
    // matrix rock at the foot of the cluster
    Facet(p, SmoothClosed(BlobPoints({0, 40}, 46, 12, 12, 0.15, rng)),
          Linear({0, 28}, {0, 52}, QColor(0x8a, 0x7a, 0x6a), QColor(0x3a, 0x32, 0x2c)), QColor(0, 0, 0, 0),
          0);
    const QColor clear(244, 238, 228, 165);
    const QColor smoky(222, 200, 172, 190);
    // The prisms overlap in call order: the two outer ones lean away at -26 and 28 degrees, the
    // tall central one (66 long) covers their bases, and the two short ones drawn last sit in
    // front at the foot.
    Prism(p, {-16, 38}, -26, 48, 16, smoky);
    Prism(p, {20, 38}, 28, 44, 15, clear);
    Prism(p, {2, 42}, -3, 66, 24, clear);
    Prism(p, {-30, 44}, -52, 24, 12, clear);
    Prism(p, {32, 44}, 56, 22, 11, smoky);
    DrawSparkle(p, {-5, -45}, 9, QColor(255, 255, 255));
    DrawSparkle(p, {-38, -4}, 5, QColor(255, 255, 255));
}

void AgateGeode(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 46}, 54, 9);
    const QPointF centre(0, 0);
    // One outline feeds the rind and every band below, so the bands echo the rind's irregular
    // shape at smaller scales about the centre.
    const std::vector<QPointF> outline = BlobPoints(centre, 52, 46, 16, 0.06, rng);
    const QPainterPath shell = SmoothClosed(outline);
    // the rough rind and its thickness below
    Facet(p, shell.translated(0, 5), QColor(0x3a, 0x30, 0x2a), QColor(0, 0, 0, 0), 0);
    Facet(p, shell, Linear({-40, -40}, {40, 40}, QColor(0x9a, 0x86, 0x70), QColor(0x5a, 0x4a, 0x3c)),
          QColor(0x2a, 0x22, 0x1e), 1.0);
    // concentric bands of the polished face
    const std::array<QColor, 6> bands{QColor(0x7e, 0x90, 0xb8), QColor(0xe8, 0xec, 0xf2),
                                      QColor(0x4e, 0x62, 0x94), QColor(0xb8, 0xc4, 0xdc),
                                      QColor(0x6a, 0x78, 0xa8), QColor(0xf4, 0xf4, 0xf8)};
    // Steps alternate 0.035 and 0.06, so the bands run 0.9, 0.865, 0.805, 0.77, 0.71, 0.675,
    // 0.615, 0.58, 0.52 and 0.485, and then 0.425 ends the loop. That makes ten bands cycling
    // through the six colours, so the first four colours repeat. Each smaller band covers the
    // middle of the one before and leaves a ring of it showing.
    double scale = 0.9;
    for (int k = 0; scale > 0.46; ++k) {
        // Jitter is drawn afresh for each band, so neighbouring band edges wobble independently
        // instead of staying parallel.
        const QPainterPath band = SmoothClosed(Jittered(outline, centre, scale, 0.8, rng));
        Facet(p, band, bands[static_cast<std::size_t>(k) % bands.size()], QColor(0, 0, 0, 0), 0);
        scale -= (k % 2 == 0) ? 0.035 : 0.06;
    }
    // the hollow lined with small crystals
    const QPainterPath hollow = SmoothClosed(Jittered(outline, centre, 0.44, 0.5, rng));
    Facet(p, hollow, QColor(0x28, 0x26, 0x34), QColor(0xf0, 0xf0, 0xff), 0.8);
    p.save();
    // Clipping to the hollow trims any crystal whose random position, up to 26 px from the centre,
    // falls outside it.
    p.setClipPath(hollow);
    for (int i = 0; i < 140; ++i) {
        const double a = rng.Range(0, 360);
        const double r = rng.Range(0, 26);
        const QPointF at = Polar(r, a);
        const double size = rng.Range(2.0, 4.5);
        // Pointing at a + 180 aims each small crystal back toward the centre, give or take 40
        // degrees, so the crystals seem to grow inward from the wall.
        const double pointing = a + 180 + rng.Range(-40, 40);
        const QColor c = Mix(QColor(0xb0, 0xb8, 0xd8), QColor(0xff, 0xff, 0xff), rng.Uniform());
        // Each crystal is a triangle with its base corners `size` to either side of `at` and its
        // point 1.6 times as far along `pointing`.
        Facet(p,
              Polygon({Polar(size, pointing - 90, at), Polar(size * 1.6, pointing, at),
                       Polar(size, pointing + 90, at)}),
              c, QColor(0x50, 0x50, 0x70, 160), 0.4);
    }
    p.restore();
    Gloss(p, {-18, -20}, 30, 12, 70);
    DrawSparkle(p, {-8, -6}, 6, Qt::white);
    DrawSparkle(p, {9, 8}, 4, Qt::white);
}

// An octagon with cut corners, for the step cut.
std::vector<QPointF> Octagon(double w, double h, double c)
{
    // w and h are the half-width and half-height, and c is the corner cut; the points run
    // clockwise from the top edge's left end. Octagon(44, 33, 11) gives (-33, -33), (33, -33),
    // (44, -22), (44, 22), (33, 33), (-33, 33), (-44, 22), (-44, -22).
    return {{-w + c, -h}, {w - c, -h}, {w, -h + c}, {w, h - c},
            {w - c, h},   {-w + c, h}, {-w, h - c}, {-w, -h + c}};
}

void Emerald(QPainter& p, Rng&)
{
    // No random draws are made, so the emerald is fully fixed.
    Shadow(p, {0, 40}, 50, 9);
    DrawGlow(p, {0, 0}, 56, QColor(40, 200, 110, 60));
    const QColor dark(0x03, 0x3c, 0x1c), light(0x8c, 0xf0, 0xaa);
    // Five insets make four rings of eight trapezoid steps between nested octagons, 32 facets in
    // all. The corner cut shrinks by 0.3 of each inset, so c runs 11, 9.2, 7.4, 5.9 and 4.7.
    const std::array<double, 5> insets{0, 6, 12, 17, 21};
    const double w = 44, h = 33, c = 11;
    for (std::size_t ring = 0; ring + 1 < insets.size(); ++ring) {
        const auto outer = Octagon(w - insets[ring], h - insets[ring], c - insets[ring] * 0.3);
        const auto inner = Octagon(w - insets[ring + 1], h - insets[ring + 1], c - insets[ring + 1] * 0.3);
        // Facet i joins outer edge i to the matching inner edge; j wraps 7 back to 0 to close the
        // ring.
        for (std::size_t i = 0; i < 8; ++i) {
            const std::size_t j = (i + 1) % 8;
            const QPointF mid = (outer[i] + outer[j]) / 2;
            // The facet's facing is the direction of its outer edge's middle as seen from the
            // centre. The blend weight passed to Mix then stays within 0.15..0.85, so no step is
            // fully dark or fully light.
            double lit = Lit(std::atan2(mid.y(), mid.x()) * 180 / Pi);
            if (ring % 2 == 1)
                lit = 1.0 - lit; // steps alternate like facing mirrors
            const QColor base = Mix(dark, light, 0.15 + 0.7 * lit);
            Facet(p, Polygon({outer[i], outer[j], inner[j], inner[i]}), base, QColor(0xc8, 0xff, 0xd8, 140),
                  0.5);
        }
    }
    // The table is the innermost octagon, inset 21: Octagon(23, 12, 4.7).
    const auto table = Octagon(w - insets.back(), h - insets.back(), c - insets.back() * 0.3);
    Facet(p, Polygon(table), Linear({-20, -12}, {20, 12}, QColor(0x2c, 0xb0, 0x66), QColor(0x0a, 0x64, 0x34)),
          QColor(0xc8, 0xff, 0xd8, 170), 0.6);
    // a band of reflected light across the table
    p.save();
    // Clipping to the table keeps the slanted reflection from spilling onto the steps.
    p.setClipPath(Polygon(table));
    Facet(p, Polygon({{-26, 4}, {-8, -14}, {0, -14}, {-18, 4}}), QColor(220, 255, 230, 110),
          QColor(0, 0, 0, 0), 0);
    p.restore();
    // The full-size outline is drawn last and unfilled, so it lies over every step's outer edge.
    Facet(p, Polygon(Octagon(w, h, c)), Qt::NoBrush, QColor(0x0c, 0x30, 0x18), 1.0);
    DrawSparkle(p, {-33, -24}, 7, Qt::white);
    DrawSparkle(p, {30, 20}, 4, Qt::white);
}

void Carnelian(QPainter& p, Rng& rng)
{
    // The radial gradient centred up and to the left, at (-6, -6), makes the stone lightest where
    // the light strikes and darkest toward the lower right.
    Shadow(p, {2, 36}, 50, 9);
    const QPainterPath stone = SmoothClosed(BlobPoints({0, 2}, 46, 33, 9, 0.07, rng, -12));
    Facet(p, stone,
          Radial({-6, -6}, 58,
                 {{0, QColor(255, 178, 96)},
                  {0.4, QColor(236, 104, 44)},
                  {0.8, QColor(170, 46, 20)},
                  {1, QColor(110, 24, 10)}}),
          QColor(80, 16, 6), 0.8);
    p.save();
    // The clip holds both the bands and the glow inside the stone; the restore then lifts it
    // before the glosses.
    p.setClipPath(stone);
    // cloudy banding inside the stone
    for (int i = 0; i < 5; ++i) {
        // Each band's four control points move down about 12 px per step, giving five wavy,
        // roughly parallel strokes; at alpha 34 they read as cloudy banding rather than as lines.
        QPainterPath band = SmoothOpen(
            {{-60, -20.0 + i * 12}, {-20, -28.0 + i * 13}, {20, -14.0 + i * 11}, {60, -22.0 + i * 12}});
        p.setPen(QPen(QColor(255, 200, 150, 34), 5.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(band);
    }
    // light passing through glows on the far side
    DrawGlow(p, {16, 14}, 26, QColor(255, 170, 90, 120));
    p.restore();
    Gloss(p, {-18, -14}, 17, 7, 230);
    Gloss(p, {22, -10}, 5, 2.5, 160);
}

void Diamond(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 50}, 34, 6);
    DrawGlow(p, {0, 0}, 60, QColor(170, 200, 255, 60));
    // The stone is seen from the side: the table is at y -26, the girdle runs from -10 to -6, and
    // the pavilion narrows to the culet at (0, 46).
    const double tableY = -26, girdleY = -10, girdleLow = -6;
    const QPointF culet(0, 46);
    const std::array<double, 4> tableX{-24, -8, 8, 24};
    const std::array<double, 6> girdleX{-48, -32, -12, 12, 32, 48};
    const std::array<QColor, 7> tones{QColor(250, 252, 255), QColor(196, 210, 230), QColor(140, 156, 184),
                                      QColor(226, 236, 248), QColor(172, 186, 210), QColor(255, 240, 210),
                                      QColor(205, 240, 250)};
    // Each call takes one random draw and picks one of the seven tones. Facets take their tones in
    // drawing order, so the 23 calls below must keep their order for the picture to stay the same.
    auto tone = [&]() { return tones[static_cast<std::size_t>(rng.Next() % tones.size())]; };
    const QColor edge(255, 255, 255, 200);
    // crown: kites and triangles between table and girdle
    Facet(p, Polygon({{girdleX[0], girdleY}, {tableX[0], tableY}, {girdleX[1], girdleY}}), tone(), edge);
    // Each pass draws a crown facet between table corners i and i+1 and girdle points i+1 and i+2,
    // then a thinner triangle from table corner i down to the girdle. For i = 0 these are (-24,
    // -26), (-8, -26), (-12, -10), (-32, -10) and (-24, -26), (-32, -10), (-22, -10).
    for (std::size_t i = 0; i < 3; ++i) {
        Facet(p,
              Polygon({{tableX[i], tableY},
                       {tableX[i + 1], tableY},
                       {girdleX[i + 2], girdleY},
                       {girdleX[i + 1], girdleY}}),
              tone(), edge);
        Facet(p,
              Polygon({{tableX[i], tableY},
                       {girdleX[i + 1], girdleY},
                       {(girdleX[i + 1] + girdleX[i + 2]) / 2, girdleY}}),
              WithAlpha(tone(), 200), edge, 0.4);
    }
    Facet(p, Polygon({{girdleX[5], girdleY}, {tableX[3], tableY}, {girdleX[4], girdleY}}), tone(), edge);
    // the table
    Facet(
        p,
        Polygon(
            {{tableX[0], tableY}, {tableX[3], tableY}, {tableX[3], tableY - 1.5}, {tableX[0], tableY - 1.5}}),
        QColor(250, 252, 255), edge);
    // girdle
    Facet(
        p,
        Polygon(
            {{girdleX[0], girdleY}, {girdleX[5], girdleY}, {girdleX[5], girdleLow}, {girdleX[0], girdleLow}}),
        Linear({-48, 0}, {48, 0}, QColor(230, 236, 246), QColor(150, 162, 186)), edge);
    // pavilion: long facets running down to the culet
    for (std::size_t i = 0; i + 1 < girdleX.size(); ++i) {
        // Each of the five girdle segments splits into three triangles around a point 45% of the
        // way from the segment's middle to the culet; for the first segment, (-48, -6) to (-32,
        // -6), that point is (-22, 17.4).
        const QPointF a(girdleX[i], girdleLow), b(girdleX[i + 1], girdleLow);
        const QPointF mid = Lerp((a + b) / 2, culet, 0.45);
        Facet(p, Polygon({a, mid, culet}), tone(), edge);
        Facet(p, Polygon({a, b, mid}), tone(), edge);
        Facet(p, Polygon({b, culet, mid}), tone(), edge);
    }
    // outline
    Facet(p,
          Polygon({{girdleX[0], girdleY},
                   {tableX[0], tableY},
                   {tableX[3], tableY},
                   {girdleX[5], girdleY},
                   {girdleX[5], girdleLow},
                   culet,
                   {girdleX[0], girdleLow}}),
          Qt::NoBrush, QColor(90, 100, 130), 0.9);
    DrawSparkle(p, {-22, -26}, 12, Qt::white);
    DrawSparkle(p, {30, -8}, 8, Qt::white);
    DrawSparkle(p, {-8, 24}, 6, Qt::white);
    DrawSparkle(p, {40, -34}, 4, Qt::white);
}

// A faceted gem seen from above: table, star, kite and girdle facets on an outline given by `radius`.
template <typename Radius>
void Brilliant(QPainter& p, Rng& rng, Radius radius, const QColor& dark, const QColor& bright,
               const QColor& edge)
{
    // `radius` maps an angle in degrees to the outline's distance from the centre, so any outline
    // shape can be cut, and `at` scales that distance. The table corners sit at half the radius on
    // multiples of 45 degrees, the star points at 0.72 midway between them, and the 16 girdle
    // points on the outline every 22.5 degrees.
    auto at = [&](double degrees, double scale) { return Polar(radius(degrees) * scale, degrees); };
    std::array<QPointF, 8> table, star;
    std::array<QPointF, 16> girdle;
    for (int i = 0; i < 8; ++i) {
        table[static_cast<std::size_t>(i)] = at(i * 45.0, 0.5);
        star[static_cast<std::size_t>(i)] = at(i * 45.0 + 22.5, 0.72);
    }
    for (int i = 0; i < 16; ++i)
        girdle[static_cast<std::size_t>(i)] = at(i * 22.5, 1.0);
    // Shade comes from Lit for the facet's direction, inverted for alternate facets so neighbours
    // contrast, then jittered and clamped to 0..1 before blending dark to bright. Each call takes
    // one random draw, four per sector.
    auto shade = [&](double degrees, bool inverted, double jitter) {
        double lit = Lit(degrees);
        if (inverted)
            lit = 1.0 - lit;
        lit = std::clamp(lit + rng.Range(-jitter, jitter), 0.0, 1.0);
        return Mix(dark, bright, lit);
    };
    for (std::size_t i = 0; i < 8; ++i) {
        // next and prev wrap around the eight sectors, so sector 0's kite reaches back to star
        // point 7.
        const std::size_t next = (i + 1) % 8, prev = (i + 7) % 8;
        const double a = i * 45.0;
        // Each sector draws two girdle triangles between star point i and girdle points 2i, 2i+1
        // and 2i+2 (the last wrapping 16 to 0), then the kite and the star triangle: 32 facets in
        // all before the table covers the middle.
        Facet(p, Polygon({star[i], girdle[2 * i], girdle[2 * i + 1]}), shade(a + 11, true, 0.25), edge, 0.4);
        Facet(p, Polygon({star[i], girdle[2 * i + 1], girdle[(2 * i + 2) % 16]}), shade(a + 34, false, 0.25),
              edge, 0.4);
        Facet(p, Polygon({table[i], star[prev], girdle[2 * i], star[i]}), shade(a, false, 0.15), edge, 0.5);
        Facet(p, Polygon({table[i], star[i], table[next]}), shade(a + 22.5, true, 0.2), edge, 0.5);
    }
    // table[5] sits at 225 degrees (upper left) and table[1] at 45 degrees (lower right), so the
    // table grades from the brighter 0.75 blend on the light side to 0.35 on the far side.
    Facet(p, Polygon(std::vector<QPointF>(table.begin(), table.end())),
          Linear(table[5], table[1], Mix(dark, bright, 0.75), Mix(dark, bright, 0.35)), edge, 0.6);
}

void Ruby(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 40}, 50, 9);
    DrawGlow(p, {0, 0}, 56, QColor(255, 40, 70, 60));
    // The polar radius of a 46 by 36 ellipse: at 0 degrees it gives 46*36/36 = 46 and at 90
    // degrees 46*36/46 = 36, so the girdle lands on the ellipse that is stroked afterwards.
    auto oval = [](double degrees) {
        const double a = degrees * Pi / 180;
        const double rx = 46, ry = 36;
        return rx * ry / std::sqrt(std::pow(ry * std::cos(a), 2) + std::pow(rx * std::sin(a), 2));
    };
    Brilliant(p, rng, oval, QColor(0x40, 0x00, 0x08), QColor(0xf4, 0x26, 0x3c),
              QColor(0xff, 0xa0, 0xa8, 150));
    // The dark rim stroke covers the girdle facets' outer edges with one smooth outline.
    p.setPen(QPen(QColor(0x30, 0x00, 0x08), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 46, 36);
    DrawSparkle(p, {-20, -18}, 9, Qt::white);
    DrawSparkle(p, {12, 14}, 5, QColor(255, 230, 235));
}

// A gradient from `from` to `to` through the given stops: the sharp light and dark bands of polished
// metal reflecting its surroundings.
QLinearGradient Banded(QPointF from, QPointF to, std::initializer_list<std::pair<double, QColor>> stops)
{
    // Stops are taken in list order, and each position should lie in 0..1; IsoCube places its
    // bands so that they do.
    QLinearGradient g(from, to);
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

// A brassy pyrite cube drawn in isometric projection, its edge `size`, `origin` the lowest front corner on
// the page: a bright top, a lit left face with a band of reflected light, a dark right face.
void IsoCube(QPainter& p, QPointF origin, double size, Rng& rng)
{
    // cos 30 and sin 30 give the isometric axes. With size 24, cx is about 20.8 and cy is 12, so
    // left and right lie 20.8 px to either side of the front corner and 12 px above it, and back
    // is 24 px above it.
    const double cx = std::cos(Pi / 6) * size, cy = std::sin(Pi / 6) * size;
    const QPointF front = origin, left = origin + QPointF(-cx, -cy), right = origin + QPointF(cx, -cy);
    const QPointF up(0, -size);
    const QPointF back = origin + QPointF(0, -2 * cy);
    const QColor edge(0x3a, 0x2a, 0x06);
    // The top is the base rhombus raised by one edge length; the left and right faces hang between
    // the base edges and the same edges raised.
    const QPainterPath top = Polygon({front + up, right + up, back + up, left + up});
    const QPainterPath leftFace = Polygon({left, front, front + up, left + up});
    const QPainterPath rightFace = Polygon({front, right, right + up, front + up});
    // The reflected band sits between 0.35 and 0.6 of the way down the left face, so its
    // neighbouring stops at band - 0.12 and band + 0.1 stay between 0.23 and 0.7, inside 0..1 and
    // in order.
    const double band = rng.Range(0.35, 0.6);
    Facet(p, top,
          Banded(left + up, right + up,
                 {{0, QColor(0xff, 0xf6, 0xc8)},
                  {0.45, QColor(0xf4, 0xd8, 0x70)},
                  {0.75, QColor(0xe0, 0xb8, 0x46)},
                  {1, QColor(0xb8, 0x8c, 0x28)}}),
          edge, 0.7);
    Facet(p, leftFace,
          Banded(left + up, front,
                 {{0, QColor(0xc8, 0x9a, 0x30)},
                  {band - 0.12, QColor(0xe8, 0xc4, 0x58)},
                  {band, QColor(0xff, 0xf0, 0xa8)},
                  {band + 0.1, QColor(0xd0, 0xa2, 0x38)},
                  {1, QColor(0x7a, 0x58, 0x12)}}),
          edge, 0.7);
    Facet(p, rightFace,
          Banded(front + up, right,
                 {{0, QColor(0x6a, 0x4c, 0x10)},
                  {0.5, QColor(0x4a, 0x34, 0x08)},
                  {0.8, QColor(0x8a, 0x68, 0x1c)},
                  {1, QColor(0x5a, 0x40, 0x0c)}}),
          edge, 0.7);
    // fine striations across the dark face, as on a real crystal
    const int lines = static_cast<int>(size / 4.0);
    // size / 4 is truncated, so a 30 px cube has 7 divisions and draws 6 lines at heights 1/7 to
    // 6/7, while a 12 px cube draws 2. Each line runs across the right face from its front edge to
    // its right edge.
    for (int i = 1; i < lines; ++i) {
        const double t = i / static_cast<double>(lines);
        p.setPen(QPen(QColor(0x2a, 0x1c, 0x04, 60), 0.4));
        p.drawLine(Lerp(front, front + up, t), Lerp(right, right + up, t));
    }
    // bright metal along the lit edges, a hot specular glint at the front corner of the top
    p.setPen(QPen(QColor(255, 252, 230, 230), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(left + up, front + up);
    p.drawLine(front + up, right + up);
    p.setPen(QPen(QColor(255, 240, 180, 150), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(front, front + up);
    p.save();
    p.setClipPath(top);
    // The glint's centre sits 30% of the way from the middle of the top's left-back edge toward
    // its front corner; clipping to the top keeps the glow off the side faces.
    DrawGlow(p, Lerp(Lerp(left + up, back + up, 0.5), front + up, 0.3), size * 0.4,
             QColor(255, 255, 240, 170));
    p.restore();
    DrawSparkle(p, front + up + QPointF(0, -1), size * 0.24, QColor(255, 252, 235));
}

void Pyrite(QPainter& p, Rng& rng)
{
    // Each IsoCube call takes one random draw for its reflected band, so reordering the cubes
    // changes which band each cube gets as well as which cube covers which.
    Shadow(p, {0, 44}, 54, 9);
    // the dull grey matrix the cubes grew in
    Facet(p, SmoothClosed(BlobPoints({0, 36}, 48, 14, 14, 0.15, rng)),
          Linear({0, 24}, {0, 50}, QColor(0x5a, 0x58, 0x54), QColor(0x22, 0x20, 0x1e)), QColor(0, 0, 0, 0),
          0);
    // back to front so nearer cubes cover farther ones
    IsoCube(p, {-24, 26}, 24, rng);
    IsoCube(p, {26, 22}, 22, rng);
    IsoCube(p, {4, 8}, 30, rng);
    IsoCube(p, {-30, 46}, 15, rng);
    IsoCube(p, {12, 48}, 20, rng);
    IsoCube(p, {38, 46}, 12, rng);
}

void TigerEye(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 38}, 50, 9);
    const QPainterPath stone = SmoothClosed(BlobPoints({0, 0}, 48, 32, 10, 0.05, rng, -8));
    Facet(p, stone, QColor(0x4a, 0x28, 0x0c), QColor(0x2a, 0x14, 0x04), 0.8);
    p.save();
    p.setClipPath(stone);
    // The clip is fixed in place when it is set, so this rotation turns only the fibres and the
    // sheen, not the stone's outline.
    p.rotate(-18);
    // silky fibres in golden and brown bands
    for (int i = -22; i <= 22; ++i) {
        // Forty-five fibres, i from -22 to 22, sit 3.2 px apart and span about -70 to 70, enough
        // to cover the rotated stone. Each fibre has 13 points 11.67 px apart along x, with a sine
        // wobble of 2.4 px and its own random phase.
        std::vector<QPointF> wave;
        const double phase = rng.Range(0, 6.28);
        for (int k = 0; k <= 12; ++k) {
            const double x = -70 + k * 140.0 / 12;
            wave.emplace_back(x, i * 3.2 + 2.4 * std::sin(x * 0.06 + phase + i * 0.15));
        }
        // sin(i * 0.55) repeats about every 11.4 fibres, so the colour drifts between brown and
        // gold in broad bands rather than changing fibre by fibre.
        const double gold = 0.5 + 0.5 * std::sin(i * 0.55);
        const QColor c = Mix(QColor(0x6a, 0x36, 0x10), QColor(0xe0, 0xa0, 0x38), gold);
        p.setPen(QPen(c, 3.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(SmoothOpen(wave));
    }
    // the chatoyant sheen sweeping across the fibres
    QLinearGradient sheen(QPointF(-20, 0), QPointF(20, 0));
    // The sheen is a band 40 px wide that is transparent at both ends. The gradient's default pad
    // spread keeps everything beyond ±20 transparent, so filling the whole rectangle paints only
    // the band.
    sheen.setColorAt(0, QColor(255, 230, 150, 0));
    sheen.setColorAt(0.5, QColor(255, 236, 170, 150));
    sheen.setColorAt(1, QColor(255, 230, 150, 0));
    p.fillRect(QRectF(-70, -60, 140, 120), sheen);
    p.restore();
    // rounded polish: darker towards the rim, a gloss above
    p.save();
    // The restore above dropped the clip, so it is set again before the rim darkening.
    p.setClipPath(stone);
    // With no stop below 0.55, the inner part takes the first stop's transparent colour, so only
    // the outer band darkens.
    Facet(p, stone, Radial({-6, -6}, 56, {{0.55, QColor(0, 0, 0, 0)}, {1, QColor(0, 0, 0, 150)}}),
          QColor(0, 0, 0, 0), 0);
    p.restore();
    Gloss(p, {-18, -14}, 16, 6, 210);
}

void Peridot(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 42}, 48, 8);
    DrawGlow(p, {0, 4}, 56, QColor(170, 210, 60, 55));
    // trillion cut: a triangle with gently bowed sides
    const QPointF centre(0, 6);
    // The whole part of t picks one of the three sides and its fraction gives the place along that
    // side; the corners sit 50 px from the centre at -90, 30 and 150 degrees. Each side bows
    // outward by up to 7 px at its middle, along the direction halfway between its two corners.
    auto outline = [&](double t) { // t in [0, 3): around the triangle
        const int side = static_cast<int>(t) % 3;
        const double u = t - std::floor(t);
        const QPointF a = Polar(50, -90 + side * 120, centre), b = Polar(50, -90 + (side + 1) * 120, centre);
        const QPointF bow = Polar(7 * std::sin(u * Pi), -30 + side * 120);
        return Lerp(a, b, u) + bow;
    };
    const QColor dark(0x3a, 0x4c, 0x06), bright(0xd8, 0xf0, 0x5a), edge(0xf0, 0xff, 0xb0, 150);
    // Twelve rim points, four per side at fractions 0, 0.25, 0.5 and 0.75, give the faceting; the
    // table is the same points pulled in to 0.46 of their distance from the centre.
    const int n = 12;
    std::vector<QPointF> rim, table;
    for (int i = 0; i < n; ++i) {
        rim.push_back(outline(i * 3.0 / n));
        table.push_back(centre + (outline(i * 3.0 / n) - centre) * 0.46);
    }
    // Each rim segment gets four facets around `halfway`, the point between the segment's midpoint
    // and the matching table edge's midpoint. Two follow Lit's value, one its inverse and one a
    // flat 0.4, each jittered by one random draw, 48 draws in all.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const QPointF mid =
            (rim[static_cast<std::size_t>(i)] + rim[static_cast<std::size_t>(j)]) / 2 - centre;
        double lit = Lit(std::atan2(mid.y(), mid.x()) * 180 / Pi);
        const QPointF inner =
            Lerp(table[static_cast<std::size_t>(i)], table[static_cast<std::size_t>(j)], 0.5);
        const QPointF halfway =
            Lerp(inner, (rim[static_cast<std::size_t>(i)] + rim[static_cast<std::size_t>(j)]) / 2, 0.5);
        Facet(p, Polygon({rim[static_cast<std::size_t>(i)], halfway, table[static_cast<std::size_t>(i)]}),
              Mix(dark, bright, std::clamp(lit + rng.Range(-0.2, 0.2), 0.0, 1.0)), edge, 0.4);
        Facet(p, Polygon({rim[static_cast<std::size_t>(i)], rim[static_cast<std::size_t>(j)], halfway}),
              Mix(dark, bright, std::clamp(1.0 - lit + rng.Range(-0.2, 0.2), 0.0, 1.0)), edge, 0.4);
        Facet(p, Polygon({rim[static_cast<std::size_t>(j)], table[static_cast<std::size_t>(j)], halfway}),
              Mix(dark, bright, std::clamp(lit * 0.7 + rng.Range(-0.15, 0.15), 0.0, 1.0)), edge, 0.4);
        Facet(p, Polygon({table[static_cast<std::size_t>(i)], halfway, table[static_cast<std::size_t>(j)]}),
              Mix(dark, bright, std::clamp(0.4 + rng.Range(-0.25, 0.25), 0.0, 1.0)), edge, 0.4);
    }
    // table[8] is the lower-left corner (t = 2) and table[3] lies three quarters of the way down
    // the right-hand side (t = 0.75), so the table grades from light at the lower left to dark on
    // the right.
    Facet(p, Polygon(table), Linear(table[8], table[3], QColor(0xb8, 0xd8, 0x40), QColor(0x6a, 0x8a, 0x14)),
          edge, 0.6);
    // The outline is resampled with 60 points, 20 per side, so the stroked rim follows the bowed
    // sides more closely than the 12 rim points do.
    std::vector<QPointF> fine;
    for (int i = 0; i < 60; ++i)
        fine.push_back(outline(i * 3.0 / 60));
    Facet(p, Polygon(fine), Qt::NoBrush, QColor(0x2a, 0x34, 0x04), 1.0);
    DrawSparkle(p, table[10] + QPointF(-2, 2), 8, Qt::white);
    DrawSparkle(p, rim[4] + QPointF(-8, -4), 4, Qt::white);
}

void Jade(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 42}, 52, 9);
    // The hole is 15 by 11 against the disc's 50 by 38, a radius 0.3 of the disc's. That keeps it
    // inside the knob rings at 0.46 and 0.6 and the incised ring at 0.74.
    const double rx = 50, ry = 38, hrx = 15, hry = 11;
    // the disc's edge, then its carved face with the hole through it
    QPainterPath side;
    // The edge is the same ellipse 6 px lower, drawn first so that its lower part shows as the
    // disc's thickness.
    side.addEllipse(QPointF(0, 6), rx, ry);
    Facet(p, side, Linear({-rx, 0}, {rx, 0}, QColor(0x5a, 0x8a, 0x5a), QColor(0x2a, 0x4a, 0x2e)),
          QColor(0x1a, 0x30, 0x1c), 0.8);
    QPainterPath face;
    face.addEllipse(QPointF(0, 0), rx, ry);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), hrx, hry);
    // Subtracting the hole leaves a true opening in the face, so what is drawn next inside the
    // hole is not covered by the face.
    const QPainterPath ring = face.subtracted(hole);
    Facet(
        p, ring,
        Radial(
            {-14, -12}, 64,
            {{0, QColor(0xd4, 0xec, 0xc4)}, {0.55, QColor(0xa2, 0xcc, 0x98)}, {1, QColor(0x6a, 0x9a, 0x6a)}}),
        QColor(0x3a, 0x5a, 0x3a), 0.8);
    // the inner wall of the hole, lit on its far side
    p.save();
    p.setClipPath(hole);
    QPainterPath wall;
    wall.addEllipse(QPointF(0, 6), hrx, hry);
    // The hole is filled dark. Then the part of it not covered by the hole shifted 6 px down, its
    // upper crescent, is filled light as the far wall seen through the opening.
    Facet(p, hole, QColor(0x12, 0x10, 0x16), QColor(0, 0, 0, 0), 0);
    Facet(p, hole.subtracted(wall), QColor(0x7a, 0xa8, 0x78), QColor(0, 0, 0, 0), 0);
    p.restore();
    // cloudy markings in the stone
    p.save();
    // The markings, the incised ring and the knobs are all clipped to the ring, so none of them
    // lands in the hole.
    p.setClipPath(ring);
    for (int i = 0; i < 26; ++i) {
        const QPointF at(rng.Range(-rx, rx), rng.Range(-ry, ry));
        const bool pale = rng.Uniform() < 0.5;
        DrawGlow(p, at, rng.Range(5, 13), pale ? QColor(245, 255, 240, 70) : QColor(40, 100, 50, 50));
    }
    // an incised ring and raised grain knobs between the hole and the ring
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4a, 0x74, 0x4a, 200), 1.2));
    // A dark ring and a light one offset by (0.8, 1) together read as a cut groove.
    p.drawEllipse(QPointF(0, 0), rx * 0.74, ry * 0.74);
    p.setPen(QPen(QColor(0xf0, 0xff, 0xe8, 150), 0.8));
    p.drawEllipse(QPointF(0.8, 1), rx * 0.74, ry * 0.74);
    // The inner ring at 0.46 holds 14 knobs and the outer ring at 0.6 holds 20, turned by 0.2
    // radians so the two rings don't line up. Each knob is a pale oval with a small white
    // highlight up and to the left.
    for (int ringIndex = 0; ringIndex < 2; ++ringIndex) {
        const double s = 0.46 + ringIndex * 0.14;
        const int count = 14 + ringIndex * 6;
        for (int i = 0; i < count; ++i) {
            const double a = i * 2 * Pi / count + ringIndex * 0.2;
            const QPointF at(rx * s * std::cos(a), ry * s * std::sin(a));
            p.setPen(QPen(QColor(0x4a, 0x74, 0x4a, 160), 0.6));
            p.setBrush(QColor(0xb8, 0xdc, 0xac));
            p.drawEllipse(at, 2.2, 1.8);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawEllipse(at + QPointF(-0.6, -0.6), 0.8, 0.7);
        }
    }
    p.restore();
    Gloss(p, {-26, -20}, 18, 6, 200, -35);
    Gloss(p, {24, 22}, 10, 3, 90, -35);
}

void PetrifiedWood(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 46}, 54, 9);
    // The pith is off centre at (7, -2), and both the rings and the cracks gather round it.
    const QPointF pith(7, -2);
    const std::vector<QPointF> outline = BlobPoints({0, 0}, 50, 43, 18, 0.05, rng);
    const QPainterPath slice = SmoothClosed(outline);
    // The slice, shifted 6 px down and drawn first, shows as its thickness below the face.
    Facet(p, slice.translated(0, 6), QColor(0x38, 0x24, 0x18), QColor(0, 0, 0, 0), 0);
    Facet(p, slice, Linear({-40, -40}, {40, 40}, QColor(0x7a, 0x52, 0x38), QColor(0x42, 0x2a, 0x1a)),
          QColor(0x22, 0x14, 0x0c), 1.0);
    // growth rings round the off-centre pith, in the reds, ochres and browns of the stone
    const std::array<QColor, 7> wood{QColor(0xc8, 0x84, 0x4a), QColor(0x9a, 0x5a, 0x34),
                                     QColor(0xdc, 0xa4, 0x62), QColor(0x84, 0x44, 0x2c),
                                     QColor(0xd0, 0x90, 0x58), QColor(0xa8, 0x4c, 0x30),
                                     QColor(0xe6, 0xba, 0x7e)};
    const int rings = 15;
    for (int k = 0; k < rings; ++k) {
        // Scale falls in 15 even steps, from 0.9 at k = 0 to about 0.079 at k = 14, and each
        // smaller ring covers the middle of the last. Because they shrink about the pith, the
        // rings crowd together on the pith's side.
        const double scale = 0.88 * (1.0 - k / static_cast<double>(rings)) + 0.02;
        const QPainterPath ring = SmoothClosed(Jittered(outline, pith, scale, 0.9, rng));
        Facet(p, ring, wood[static_cast<std::size_t>(k) % wood.size()], QColor(0x5a, 0x30, 0x1a, 120), 0.5);
    }
    // radial checks in the stone
    p.save();
    // The cracks are clipped to the slice shrunk to 0.88 about the pith, so they stop short of the
    // outer rind.
    p.setClipPath(ScaledAbout(slice, pith, 0.88, 0.88));
    for (int i = 0; i < 6; ++i) {
        // Six cracks, about 60 degrees apart with ±18 degrees of play, each take five 9 px steps
        // out to 45 px and wander ±8 degrees at each step.
        const double a = i * 60 + rng.Range(-18, 18);
        std::vector<QPointF> crack{pith};
        for (int k = 1; k <= 5; ++k)
            crack.push_back(Polar(k * 9.0, a + rng.Range(-8, 8), pith));
        p.setPen(QPen(QColor(0x2a, 0x16, 0x0c, 170), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(SmoothOpen(crack));
    }
    p.restore();
    Gloss(p, {-20, -20}, 24, 8, 120);
}

// A branching moss-like growth, as the green inclusions of moss agate.
void Moss(QPainter& p, QPointF from, double heading, double length, int depth, Rng& rng)
{
    // Recursion ends at depth 0 or once a twig would be shorter than 1.5 px. From MossAgate's
    // start of 15 px at depth 6, a chain of shortest children (0.55 each time) has 15 × 0.55^4,
    // about 1.37 px, at depth 2 and stops there. The longest chain (0.75 each time) still has 3.56
    // px at depth 1.
    if (depth == 0 || length < 1.5)
        return;
    std::vector<QPointF> twig{from};
    QPointF at = from;
    double h = heading;
    // Three steps of a third of the length each, with the heading turning up to 25 degrees at
    // every step, make a bent twig; `at` and `h` end at its tip, where the children start.
    for (int i = 0; i < 3; ++i) {
        h += rng.Range(-25, 25);
        at = at + Polar(length / 3, h);
        twig.push_back(at);
    }
    const QColor green = Mix(QColor(0x1a, 0x4a, 0x1e), QColor(0x6a, 0xa0, 0x3a), rng.Uniform());
    // Pen width grows with depth, from 2.6 px at depth 6 to 0.85 px at depth 1, so twigs thin
    // toward the tips.
    p.setPen(QPen(WithAlpha(green, 210), 0.5 + depth * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(SmoothOpen(twig));
    if (depth <= 2)
        DrawGlow(p, at, 3.5, QColor(60, 120, 40, 120));
    // Each twig has two or three children, so a full tree of depth 6 can reach 3^5 = 243 twigs at
    // its last level.
    const int children = 2 + static_cast<int>(rng.Next() % 2);
    for (int c = 0; c < children; ++c)
        Moss(p, at, h + rng.Range(-55, 55), length * rng.Range(0.55, 0.75), depth - 1, rng);
}

void MossAgate(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 42}, 52, 9);
    const QPainterPath slab = SmoothClosed(BlobPoints({0, 0}, 50, 37, 10, 0.06, rng, 12));
    Facet(p, slab.translated(0, 5), QColor(0x5a, 0x68, 0x66), QColor(0, 0, 0, 0), 0);
    Facet(
        p, slab,
        Radial(
            {-10, -10}, 60,
            {{0, QColor(0xf0, 0xf6, 0xf2)}, {0.6, QColor(0xc8, 0xd8, 0xd2)}, {1, QColor(0x90, 0xa8, 0xa2)}}),
        QColor(0x4a, 0x5a, 0x56), 0.8);
    p.save();
    p.setClipPath(slab);
    for (int i = 0; i < 6; ++i)
        DrawGlow(p, {rng.Range(-34, 34), rng.Range(-20, 24)}, rng.Range(10, 18), QColor(80, 140, 60, 60));
    const std::array<QPointF, 8> seeds{QPointF(-46, 14), QPointF(-24, 34), QPointF(10, 36),
                                       QPointF(40, 22),  QPointF(48, -8),  QPointF(-40, -20),
                                       QPointF(-6, -36), QPointF(28, -30)};
    for (const QPointF& seed : seeds) {
        // The atan2 of the negated seed aims each growth at the centre: from (-46, 14) the heading
        // is about -17 degrees, to the right and slightly up.
        const double heading = std::atan2(-seed.y(), -seed.x()) * 180 / Pi;
        Moss(p, seed, heading, 15, 6, rng);
    }
    // milky translucence over the inclusions
    Facet(p, slab, Radial({6, 8}, 50, {{0, QColor(255, 255, 255, 30)}, {1, QColor(255, 255, 255, 0)}}),
          QColor(0, 0, 0, 0), 0);
    p.restore();
    Gloss(p, {-20, -16}, 20, 7, 200);
}

void Obsidian(QPainter& p, Rng& rng)
{
    DrawGlow(p, {0, -4}, 66, QColor(120, 130, 160, 70));
    Shadow(p, {0, 40}, 52, 9, 230);
    // a sharp-edged chunk whose faces bulge slightly, as broken glass does
    const std::vector<QPointF> corners{{-46, -8}, {-30, -38}, {4, -46}, {40, -30},
                                       {50, 4},   {34, 34},   {-6, 40}, {-40, 26}};
    QPainterPath chunk;
    chunk.moveTo(corners[0]);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
        const QPointF mid = (a + b) / 2;
        // Each edge is a quadratic curve whose control point is the edge's midpoint pushed 8%
        // farther from the origin, so every face bulges outward; for the first edge, the midpoint
        // (-38, -23) becomes (-41.04, -24.84).
        chunk.quadTo(mid + mid * 0.08, b);
    }
    chunk.closeSubpath();
    Facet(p, chunk, Linear({-40, -40}, {40, 40}, QColor(0x2e, 0x30, 0x38), QColor(0x04, 0x04, 0x06)),
          QColor(0x8a, 0x94, 0xa8, 150), 0.9);
    p.save();
    p.setClipPath(chunk);
    // a second fracture face, and the shell-like ripples spreading from the point of impact
    Facet(p, Polygon({{4, -46}, {40, -30}, {50, 4}, {12, -8}}),
          Linear({10, -40}, {40, 0}, QColor(0x40, 0x44, 0x50), QColor(0x0a, 0x0a, 0x0e)),
          QColor(0xc8, 0xd0, 0xe0, 140), 0.7);
    // The ripples centre on (-40, 24), near the lower-left corners, with radii of about 20, 35,
    // 50, 65 and 80 px, each ±3.
    const QPointF impact(-40, 24);
    for (int i = 0; i < 5; ++i) {
        const double r = 20 + i * 15 + rng.Range(-3, 3);
        const QRectF box(impact.x() - r, impact.y() - r, 2 * r, 2 * r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 90), 4.0));
        // Arc angles are in sixteenths of a degree, counter-clockwise from 3 o'clock, so 0 to 90
        // degrees is the upper-right quarter, facing into the chunk. Each ripple is a dark 4 px
        // arc with a fainter light arc 2 px outside it, the light ones rising from alpha 36 to 60
        // outward.
        p.drawArc(box, 0, 90 * 16);
        p.setPen(QPen(QColor(200, 210, 235, 36 + i * 6), 1.0));
        p.drawArc(box.adjusted(-2, -2, 2, 2), 5 * 16, 80 * 16);
    }
    // glassy reflections: a broad soft sheen and sharp mirror-bright streaks
    Gloss(p, {-14, -16}, 30, 10, 60, -35);
    Facet(p, SmoothClosed({{-32, -30}, {-6, -42}, {-10, -37}, {-28, -26}}), QColor(255, 255, 255, 230),
          QColor(0, 0, 0, 0), 0);
    Facet(p, SmoothClosed({{14, -30}, {34, -24}, {16, -26}}), QColor(255, 255, 255, 170), QColor(0, 0, 0, 0),
          0);
    Facet(p, SmoothClosed({{38, 4}, {45, 6}, {30, 26}, {34, 14}}), QColor(220, 230, 255, 110),
          QColor(0, 0, 0, 0), 0);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Drawn after the restore, so the bright edge along the upper-left face between corners 1 and
    // 2 is not clipped by the chunk.
    p.drawLine(corners[1] + QPointF(2, 2), corners[2] + QPointF(0, 2));
    DrawSparkle(p, {4, -44}, 7, Qt::white);
}

void Kunzite(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 40}, 54, 9);
    p.save();
    // A point is scaled first and rotated second, so the blade is drawn lying along the x axis,
    // stretched 1.3 times across its width, then tilted 32 degrees up to the right; the outer save
    // and restore undo both steps.
    p.rotate(-32);
    p.scale(1.0, 1.3);
    // a long flat blade with a chisel end, striated along its length
    const QPointF tip(54, 0);
    const QPainterPath upper = Polygon({{-54, -2}, {-50, -13}, {38, -15}, tip, {-54, 1}});
    const QPainterPath lower = Polygon({{-54, 1}, tip, {40, 12}, {-48, 12}, {-52, 6}});
    // The union of the two halves serves only as the clip for the striations and the inner glow.
    const QPainterPath body = upper.united(lower);
    DrawGlow(p, {0, 0}, 50, QColor(230, 150, 220, 70));
    Facet(p, upper, Linear({0, -15}, {0, 0}, QColor(250, 214, 240, 235), QColor(220, 150, 210, 235)),
          QColor(255, 240, 250, 180), 0.7);
    Facet(p, lower, Linear({0, 0}, {0, 12}, QColor(200, 120, 190, 235), QColor(140, 80, 150, 235)),
          QColor(255, 230, 250, 140), 0.7);
    Facet(p, Polygon({{38, -15}, {54, 0}, {40, 12}, {46, -1}}), QColor(255, 236, 250, 200),
          QColor(255, 255, 255, 200), 0.6);
    p.save();
    p.setClipPath(body);
    // Sixteen lines start at y = -13 in 1.6 px steps, each ±0.4. Every third line (i = 0, 3, ...
    // 15) is dark, six in all, and the other ten are light.
    for (int i = 0; i < 16; ++i) {
        const double y = -13 + i * 1.6 + rng.Range(-0.4, 0.4);
        const bool lightLine = i % 3 != 0;
        p.setPen(QPen(lightLine ? QColor(255, 240, 255, 70) : QColor(120, 60, 120, 70), 0.6));
        p.drawLine(QPointF(-54, y), QPointF(44, y - 0.5));
    }
    DrawGlow(p, {-6, -6}, 20, QColor(255, 230, 250, 110));
    p.restore();
    // the broken end
    Facet(p, Polygon({{-54, -2}, {-50, -13}, {-47, -6}, {-51, 0}, {-48, 12}, {-52, 6}}),
          QColor(180, 110, 170, 220), QColor(255, 230, 250, 140), 0.5);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-46, -12.5), QPointF(34, -14.5));
    p.restore();
    // Outside the blade's transform, Polar(46, -32) lands on the blade's axis 46 px from its
    // middle, 8 px short of the chisel tip at 54, because the width stretch leaves points on the
    // axis unmoved.
    DrawSparkle(p, Polar(46, -32), 6, Qt::white);
}

// Black natural glass, shaped by its fall: an elongated drop, pitted and grooved all over, with the
// hard, bright reflections of glass.
void Tektite(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 36}, 50, 8);
    const QPainterPath blob = SmoothClosed(BlobPoints({0, 2}, 48, 28, 12, 0.12, rng, 12));
    Facet(
        p, blob,
        Radial(
            {-14, -12}, 60,
            {{0, QColor(0x5c, 0x5e, 0x6a)}, {0.45, QColor(0x22, 0x23, 0x2a)}, {1, QColor(0x05, 0x05, 0x06)}}),
        QColor(0x9a, 0xa0, 0xb0, 150), 0.8);
    p.save();
    p.setClipPath(blob);
    // light from the ground caught along the lower right rim
    p.setBrush(Qt::NoBrush);
    // A 5 px stroke runs along the outline, its outer half cut away by the clip, with a gradient
    // rising from clear at the upper left to pale blue at the lower right, so only the lower-right
    // rim catches light.
    p.setPen(
        QPen(QBrush(Linear({-10, -10}, {30, 30}, QColor(0x8a, 0x96, 0xb0, 0), QColor(0x9a, 0xa8, 0xc8, 170))),
             5.0));
    p.drawPath(blob);
    // winding grooves etched into the glass, each a dark channel with a glint on its far wall
    for (int i = 0; i < 7; ++i) {
        QPointF at(rng.Range(-36, 30), rng.Range(-22, 26));
        // Odd-numbered grooves start out heading roughly the opposite way, so the seven grooves
        // don't all run in one direction. Each takes four steps of 5 to 9 px and turns up to 55
        // degrees at each step.
        double heading = rng.Range(-40, 40) + (i % 2) * 180;
        std::vector<QPointF> points{at};
        for (int k = 0; k < 4; ++k) {
            heading += rng.Range(-55, 55);
            at = Polar(rng.Range(5, 9), heading, at);
            points.push_back(at);
        }
        const QPainterPath groove = SmoothOpen(points);
        p.setPen(QPen(QColor(0, 0, 0, 230), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(groove);
        p.setPen(QPen(QColor(205, 215, 235, 150), 0.8, Qt::SolidLine, Qt::RoundCap));
        // The same path, shifted by (0.5, 1.2) and drawn in a thin light pen, gives the glint on
        // the groove's lower wall.
        p.drawPath(groove.translated(0.5, 1.2));
    }
    // pits: dark hollows, the lower-right wall of each catching the light, the upper-left lip too
    for (int i = 0; i < 60; ++i) {
        const QPointF at(rng.Range(-44, 44), rng.Range(-28, 32));
        const double r = rng.Range(1.2, 3.2);
        // Each pit is an ellipse 2r wide and 1.6r high, with r from 1.2 to 3.2 px.
        const QRectF hollow(at.x() - r, at.y() - r * 0.8, 2 * r, 1.6 * r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 240));
        p.drawEllipse(hollow);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(225, 232, 248, 225), 0.85, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree, counter-clockwise from 3 o'clock. The bright arc
        // runs from -110 to 20 degrees across the lower right, and the faint one from 100 to 180
        // degrees, along the upper-left lip.
        p.drawArc(hollow, -110 * 16, 130 * 16);
        p.setPen(QPen(QColor(160, 170, 190, 90), 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(hollow.adjusted(-0.8, -0.8, 0.8, 0.8), 100 * 16, 80 * 16);
    }
    // the glassy reflections: a broad sheen, a sharp window of light and a small one lower down
    Gloss(p, {-14, -12}, 22, 8, 110, -14);
    QPainterPath window;
    // Two cubic curves between (-30, -12) and (4, -22), the return one flatter, enclose a thin
    // curved sliver that forms the sharp window reflection.
    window.moveTo(-30, -12);
    window.cubicTo(-26, -22, -10, -25, 4, -22);
    window.cubicTo(-8, -20, -22, -17, -30, -12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawPath(window);
    Gloss(p, {24, 18}, 8, 2.5, 120, -10);
    p.restore();
    DrawSparkle(p, {-4, -23}, 5, Qt::white);
}

void Lodestone(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 40}, 52, 9);
    // a rough, angular lump: many corners, joined by short bulging edges
    const std::vector<QPointF> corners = BlobPoints({0, 6}, 44, 30, 17, 0.13, rng, 5);
    QPainterPath rock;
    rock.moveTo(corners[0]);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
        rock.quadTo((a + b) / 2 + ((a + b) / 2 - QPointF(0, 6)) * 0.06, b);
    }
    rock.closeSubpath();
    Facet(
        p, rock,
        Radial(
            {-14, -12}, 58,
            {{0, QColor(0x7a, 0x7c, 0x84)}, {0.5, QColor(0x3a, 0x3c, 0x42)}, {1, QColor(0x10, 0x10, 0x14)}}),
        QColor(0x8a, 0x8c, 0x98, 120), 0.8);
    p.save();
    p.setClipPath(rock);
    // a dull metallic speckle
    for (int i = 0; i < 320; ++i) {
        // 320 tiny dots, about 60% dark and the rest pale, speckle the surface; the clip drops any
        // that fall outside the lump.
        const QPointF at(rng.Range(-50, 50), rng.Range(-26, 42));
        p.setPen(Qt::NoPen);
        p.setBrush(rng.Uniform() < 0.6 ? QColor(6, 6, 8, 150) : QColor(210, 212, 222, 90));
        p.drawEllipse(at, 0.7, 0.7);
    }
    Gloss(p, {-14, -12}, 20, 7, 70);
    p.restore();
    // iron filings clinging in furry clumps, bristling outward from the lump
    const std::array<QPointF, 4> clumps{QPointF(-30, -6), QPointF(-8, -20), QPointF(22, -16), QPointF(36, 8)};
    for (const QPointF& clump : clumps) {
        for (int i = 0; i < 70; ++i) {
            const QPointF root = clump + QPointF(rng.Range(-9, 9), rng.Range(-5, 5));
            // Bristles point away from (0, 10), below the lump's middle, with up to 35 degrees of
            // scatter, so each clump fans outward. They are drawn after the restore and are not
            // clipped, so they stand out past the edge.
            const QPointF away = root - QPointF(0, 10);
            const double heading = std::atan2(away.y(), away.x()) * 180 / Pi + rng.Range(-35, 35);
            const QPointF end = Polar(rng.Range(2.5, 7), heading, root);
            // A thick dark stroke, then a thin light one along its outer 70%, gives each filing a
            // bright tip.
            p.setPen(QPen(QColor(0x0c, 0x0c, 0x0e, 230), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(root, end);
            p.setPen(QPen(QColor(0xa8, 0xac, 0xb8, 200), 0.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(Lerp(root, end, 0.3), end);
        }
    }
}

void Moldavite(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 38}, 50, 8);
    const QPainterPath glass = SmoothClosed(BlobPoints({0, 0}, 48, 30, 13, 0.24, rng, -24));
    Facet(p, glass,
          Radial({-4, -2}, 52,
                 {{0, QColor(0x9c, 0xd0, 0x5a)},
                  {0.45, QColor(0x4a, 0x8a, 0x2a)},
                  {0.85, QColor(0x1e, 0x50, 0x16)},
                  {1, QColor(0x12, 0x30, 0x0c)}}),
          QColor(0xb0, 0xe0, 0x80, 160), 0.9);
    p.save();
    p.setClipPath(glass);
    // light coming through the thin parts of the glass
    DrawGlow(p, {-8, 4}, 26, QColor(170, 230, 100, 90));
    // the etched surface: overlapping hollows, each shadowed on its upper-left wall and lit on the
    // lower right
    for (int i = 0; i < 150; ++i) {
        const QPointF at(rng.Range(-50, 50), rng.Range(-38, 38));
        const double r = rng.Range(1.8, 4.5);
        const double squash = rng.Range(0.5, 0.9);
        const QRectF box(at.x() - r, at.y() - r * squash, 2 * r, 2 * r * squash);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x06, 0x22, 0x04, 170), 1.4, Qt::SolidLine, Qt::RoundCap));
        // Arc angles run counter-clockwise from 3 o'clock in sixteenths of a degree. The dark arc
        // covers 60 to 210 degrees, the upper-left wall, and the light arc covers 240 to 390
        // degrees, the lower right.
        p.drawArc(box, 60 * 16, 150 * 16);
        p.setPen(QPen(QColor(0xd0, 0xf4, 0x98, 120), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(box, 240 * 16, 150 * 16);
    }
    DrawGlow(p, {6, 4}, 18, QColor(190, 240, 120, 90));
    p.restore();
    Gloss(p, {-20, -8}, 9, 3.5, 210, -40);
    Gloss(p, {14, -12}, 6, 2.2, 170, -40);
}

void Moonstone(QPainter& p, Rng&)
{
    // No random draws are made, so the moonstone is fully fixed.
    Shadow(p, {0, 40}, 52, 9);
    QPainterPath base;
    // The base ellipse sits 4 px lower, so a darker rim shows beneath the dome.
    base.addEllipse(QPointF(0, 4), 46, 34);
    Facet(p, base, QColor(0x4a, 0x4e, 0x5c), QColor(0, 0, 0, 0), 0);
    QPainterPath dome;
    dome.addEllipse(QPointF(0, 0), 46, 34);
    Facet(
        p, dome,
        Radial(
            {-8, -10}, 56,
            {{0, QColor(0xf6, 0xf6, 0xf8)}, {0.55, QColor(0xd8, 0xda, 0xe2)}, {1, QColor(0x9a, 0xa0, 0xb4)}}),
        QColor(0x7a, 0x80, 0x94), 0.8);
    p.save();
    p.setClipPath(dome);
    // the floating blue sheen
    p.translate(-4, -6);
    p.rotate(-15);
    p.scale(1.0, 0.55);
    DrawGlow(p, {0, 0}, 36, QColor(90, 150, 255, 230));
    DrawGlow(p, {4, 2}, 18, QColor(160, 210, 255, 220));
    p.restore();
    // The restore dropped both the sheen's transform and the clip, so the clip is set again for
    // the white glow at the lower right.
    p.save();
    p.setClipPath(dome);
    DrawGlow(p, {18, 16}, 22, QColor(255, 255, 255, 90));
    p.restore();
    Gloss(p, {-20, -16}, 14, 6, 230);
}

void Amber(QPainter& p, Rng& rng)
{
    Shadow(p, {2, 40}, 48, 9);
    const std::vector<QPointF> outline = BlobPoints({0, 4}, 42, 33, 10, 0.04, rng, -20);
    const QPainterPath drop = SmoothClosed(outline);
    Facet(p, drop,
          Radial({6, 12}, 54,
                 {{0, QColor(0xff, 0xd8, 0x7a)},
                  {0.45, QColor(0xf0, 0x9a, 0x20)},
                  {0.85, QColor(0xa8, 0x50, 0x08)},
                  {1, QColor(0x6a, 0x30, 0x04)}}),
          QColor(0x5a, 0x28, 0x04), 0.8);
    p.save();
    p.setClipPath(drop);
    // the tiny insect caught inside, and a few air bubbles
    p.translate(6, 6);
    p.rotate(25);
    p.scale(1.3, 1.3);
    const QColor body(0x3a, 0x1c, 0x08, 220);
    p.setPen(QPen(body, 0.7));
    // `side` mirrors the three legs. Each leg runs from 1.5 px off the body's axis out to 5.5 px,
    // and the rows spread down the body.
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(side * 1.5, -1.0 + i * 2.0), QPointF(side * 5.5, -3.0 + i * 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200, 120));
    // Two pale wings come first, then the head, thorax and abdomen are drawn over them from top to
    // bottom.
    p.drawEllipse(QPointF(-3.5, -2), 4.5, 2.0);
    p.drawEllipse(QPointF(3.5, -2), 4.5, 2.0);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, -4), 1.6, 1.6);
    p.drawEllipse(QPointF(0, 0), 1.8, 2.6);
    p.drawEllipse(QPointF(0, 4.5), 1.5, 3.0);
    p.restore();
    p.save();
    p.setClipPath(drop);
    for (const QPointF at : {QPointF(-12, 14), QPointF(-16, 20), QPointF(18, -10)}) {
        p.setBrush(QColor(255, 240, 200, 60));
        p.setPen(QPen(QColor(255, 250, 230, 170), 0.6));
        p.drawEllipse(at, 1.6, 1.6);
    }
    DrawGlow(p, {10, 18}, 20, QColor(255, 230, 140, 120));
    p.restore();
    Gloss(p, {-16, -14}, 13, 5, 230, -50);
    Gloss(p, {20, 6}, 4, 9, 120, -20);
}

// One crystal point of a cluster: a short prism with a pyramid end, three faces seen.
void Point(QPainter& p, QPointF base, double turn, double length, double width, const QColor& colour)
{
    p.save();
    p.translate(base);
    p.rotate(turn);
    // The prism body runs from the base to the neck at 55% of the length, and the pyramid runs
    // from there to the apex. Length 50 and width 15 give w = 7.5, neck = -27.5 and apex (0, -50).
    const double w = width / 2, neck = -length * 0.55;
    const QPointF apex(0, -length);
    const QColor lightC = Mix(colour, QColor(0xf4, 0xe0, 0xff), 0.45);
    const QColor darkC = Mix(colour, QColor(0x1a, 0x06, 0x2a), 0.45);
    const QColor edge(0xf0, 0xd8, 0xff, 150);
    // The two seen faces split at -0.2 w, so the lit left face is 0.8 w wide and the dark right
    // face is 1.2 w wide. The 2 px dips at the split round off the prism's near edge.
    Facet(p, Polygon({{-w, 0}, {-w * 0.2, 2}, {-w * 0.2, neck + 2}, {-w, neck}}),
          Linear({0, 0}, {0, neck}, darkC, colour), edge, 0.5);
    Facet(p, Polygon({{-w * 0.2, 2}, {w, 0}, {w, neck}, {-w * 0.2, neck + 2}}),
          Linear({0, 0}, {0, neck}, darkC, darkC.darker(120)), edge, 0.5);
    Facet(p, Polygon({{-w, neck}, {-w * 0.2, neck + 2}, apex}), Linear({-w, neck}, apex, colour, lightC),
          edge, 0.5);
    Facet(p, Polygon({{-w * 0.2, neck + 2}, {w, neck}, apex}), Linear({w, neck}, apex, darkC, colour), edge,
          0.5);
    p.setPen(QPen(QColor(255, 245, 255, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-w * 0.2, neck + 2), apex);
    p.restore();
}

void Amethyst(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 46}, 54, 9);
    // the grey rind the points grow from
    Facet(p, SmoothClosed(BlobPoints({0, 36}, 50, 14, 14, 0.12, rng)),
          Linear({0, 24}, {0, 50}, QColor(0xb8, 0xb0, 0xa8), QColor(0x5a, 0x54, 0x50)),
          QColor(0x2a, 0x26, 0x24), 0.8);
    // x, turn, length and width place one point; shade is its blend weight from deep to light
    // purple, before a ±0.08 jitter.
    struct Spot {
        double x, turn, length, width, shade;
    };
    // back row first, darker; front row larger and brighter
    const std::array<Spot, 15> points{{{-34, -48, 34, 13, 0.2},
                                       {-16, -22, 44, 14, 0.25},
                                       {6, -4, 50, 15, 0.2},
                                       {24, 18, 44, 14, 0.3},
                                       {40, 44, 32, 12, 0.2},
                                       {-42, -64, 24, 11, 0.45},
                                       {-26, -36, 36, 14, 0.55},
                                       {-6, -12, 42, 16, 0.6},
                                       {14, 8, 40, 16, 0.5},
                                       {32, 32, 32, 14, 0.55},
                                       {44, 62, 20, 10, 0.5},
                                       {-30, -52, 20, 12, 0.8},
                                       {-12, -20, 26, 14, 0.85},
                                       {8, 12, 26, 14, 0.9},
                                       {26, 40, 20, 12, 0.8}}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Spot& s = points[i];
        // Rows follow array order: entries 0–4 stand at y = 30, entries 5–10 at 36 and entries
        // 11–14 at 42, so the lower, nearer rows are drawn over the back row.
        const double y = i < 5 ? 30 : (i < 11 ? 36 : 42);
        // With the jitter, shades stay between 0.12 and 0.98, so the blend weight never leaves
        // 0..1.
        const QColor colour =
            Mix(QColor(0x3a, 0x10, 0x5a), QColor(0xb0, 0x6a, 0xe0), s.shade + rng.Range(-0.08, 0.08));
        Point(p, {s.x, y}, s.turn, s.length, s.width, colour);
    }
    DrawSparkle(p, {6, -12}, 7, Qt::white);
    DrawSparkle(p, {-24, -2}, 4, Qt::white);
}

void Turquoise(QPainter& p, Rng& rng)
{
    Shadow(p, {0, 42}, 50, 9);
    const QPainterPath nugget = SmoothClosed(BlobPoints({0, 2}, 46, 37, 11, 0.11, rng, 20));
    Facet(p, nugget.translated(1, 4), QColor(0x1a, 0x4a, 0x4c), QColor(0, 0, 0, 0), 0);
    Facet(
        p, nugget,
        Radial(
            {-10, -10}, 58,
            {{0, QColor(0x9a, 0xe6, 0xdc)}, {0.5, QColor(0x46, 0xb8, 0xb4)}, {1, QColor(0x1e, 0x78, 0x7e)}}),
        QColor(0x12, 0x40, 0x42), 0.8);
    p.save();
    p.setClipPath(nugget);
    for (int i = 0; i < 14; ++i)
        DrawGlow(p, {rng.Range(-40, 40), rng.Range(-30, 34)}, rng.Range(6, 12),
                 rng.Uniform() < 0.5 ? QColor(200, 255, 240, 60) : QColor(20, 110, 110, 60));
    // the dark spider-web matrix: knots joined to their nearest neighbours by wandering veins
    std::vector<QPointF> knots;
    for (int i = 0; i < 30; ++i)
        knots.emplace_back(rng.Range(-52, 52), rng.Range(-42, 44));
    // Each knot is joined to its three nearest others by squared distance, with ties sorted by
    // index. A pair of knots that are each other's neighbours gets two veins, each with its own
    // wiggle.
    for (std::size_t i = 0; i < knots.size(); ++i) {
        std::vector<std::pair<double, std::size_t>> near;
        for (std::size_t j = 0; j < knots.size(); ++j)
            if (j != i) {
                const QPointF d = knots[j] - knots[i];
                near.emplace_back(d.x() * d.x() + d.y() * d.y(), j);
            }
        std::sort(near.begin(), near.end());
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t j = near[k].second;
            const QPointF a = knots[i], b = knots[j];
            // `normal` is perpendicular to the vein and 18% of its length long. The three inner
            // points wander along it by up to that much either way, so a 20 px vein bends by at
            // most 3.6 px.
            const QPointF normal(-(b - a).y() * 0.18, (b - a).x() * 0.18);
            std::vector<QPointF> vein{a};
            for (int m = 1; m < 4; ++m)
                vein.push_back(Lerp(a, b, m / 4.0) + normal * rng.Range(-1, 1));
            vein.push_back(b);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(0x36, 0x28, 0x1c, 220), rng.Range(0.6, 1.5), Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.drawPath(SmoothOpen(vein));
        }
        // The knot's dot is drawn after its veins, so it sits on top of their ends.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x36, 0x28, 0x1c, 200));
        p.drawEllipse(knots[i], 1.2, 1.0);
    }
    p.restore();
    // waxy lustre: a broad soft gloss
    Gloss(p, {-16, -14}, 22, 9, 120);
    Gloss(p, {-20, -18}, 6, 2.5, 170);
}

// Pairs a stone's display name with the function that paints it about the origin.
struct CrystalFace {
    const char* name;
    void (*draw)(QPainter&, Rng&);
};

// Order fixes position: card position n draws entry n - 1, so Quartz Crystal is 1, Obsidian 13 and
// Turquoise 21.
const std::array<CrystalFace, CrystalCount> Crystals{{
    {"Quartz Crystal", QuartzCrystal},
    {"Agate Geode", AgateGeode},
    {"Emerald", Emerald},
    {"Carnelian", Carnelian},
    {"Diamond", Diamond},
    {"Ruby", Ruby},
    {"Pyrite", Pyrite},
    {"Tiger Eye", TigerEye},
    {"Peridot", Peridot},
    {"Jade", Jade},
    {"Petrified Wood", PetrifiedWood},
    {"Moss Agate", MossAgate},
    {"Obsidian", Obsidian},
    {"Kunzite", Kunzite},
    {"Tektite", Tektite},
    {"Lodestone", Lodestone},
    {"Moldavite", Moldavite},
    {"Moonstone", Moonstone},
    {"Amber", Amber},
    {"Amethyst", Amethyst},
    {"Turquoise", Turquoise},
}};

} // namespace

QString CrystalName(int position)
{
    // at() throws std::out_of_range for a position below 1 or beyond the table, rather than
    // reading past it.
    return QString::fromLatin1(Crystals.at(static_cast<std::size_t>(position - 1)).name);
}

int CrystalSide(int position)
{
    // Position 13 gets a 135-pixel side, and every other position gets 134.
    return position == 13 ? 135 : 134;
}

QImage DrawCrystal(int position, int density)
{
    const int side = CrystalSide(position);
    // The image is side × density pixels each way: 134 at density 1 and 268 at density 2.
    // Format_RGB32 has no alpha, so the picture is opaque.
    QImage image(side * density, side * density, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The same drawing in finer pixels: every coordinate below is the 1x picture's.
    if (density != 1)
        p.scale(density, density);
    // centre and side stay in 1x units because the painter is already scaled. The ground fill that
    // follows covers every pixel of the image, and it is needed because a newly made QImage's
    // pixels are not initialised.
    const QPointF centre(side / 2.0, side / 2.0);
    // the dark ground, with a soft pool of light where the stone lies
    p.fillRect(QRect(0, 0, side, side), Radial(centre + QPointF(-10, -14), side * 0.9,
                                               {{0, QColor(0x3c, 0x38, 0x46)},
                                                {0.55, QColor(0x1a, 0x18, 0x20)},
                                                {1, QColor(0x08, 0x08, 0x0a)}}));
    // Every stone function draws about (0, 0), so moving the origin here places the stone in the
    // middle of the square.
    p.translate(centre);
    // The seed depends only on the position, so each card's stone comes out the same on every run
    // and at both densities, which take the same draws in the same order.
    Rng rng(0x4C554D454E00ull + static_cast<std::uint64_t>(position));
    // Looks up the position's drawing function with at(), which throws for a position outside the
    // table.
    Crystals.at(static_cast<std::size_t>(position - 1)).draw(p, rng);
    return image;
}

} // namespace artgen
