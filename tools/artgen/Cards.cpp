#include "Cards.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace artgen
{
namespace
{

// Emblems are drawn about the centre of the picture field, which reaches 62 px to either side and
// 92 px up and down; every emblem keeps inside 56 x 84 of that so nothing touches the frame.
const QColor Paper(0xf2, 0xe8, 0xcf);
const QColor Ink(0x2b, 0x1f, 0x17);
const QColor Gold(0xe8, 0xb8, 0x3a);
const QColor Silver(0xd4, 0xd8, 0xde);
const QColor Skin(0xf1, 0xc9, 0xa5);
const QColor Leaf(0x4f, 0x8f, 0x3a);
const QColor Wood(0x8a, 0x5a, 0x2e);

QPen InkPen(double width, const QColor& colour = Ink)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline = 1.2,
          const QColor& ink = Ink)
{
    p.setPen(outline > 0 ? InkPen(outline, ink) : QPen(Qt::NoPen));
    p.setBrush(brush);
    p.drawPath(path);
}

void Line(QPainter& p, QPointF a, QPointF b, double width, const QColor& colour)
{
    p.setPen(InkPen(width, colour));
    p.drawLine(a, b);
}

// A stroke of `colour` with a dark edge: a rod, a stem, a limb.
void Rod(QPainter& p, const QPainterPath& path, double width, const QColor& colour)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(width + 2.2));
    p.drawPath(path);
    p.setPen(InkPen(width, colour));
    p.drawPath(path);
}

void Rod(QPainter& p, QPointF a, QPointF b, double width, const QColor& colour)
{
    QPainterPath path(a);
    path.lineTo(b);
    Rod(p, path, width, colour);
}

QLinearGradient Vertical(double top, double bottom, const QColor& a, const QColor& b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient Horizontal(double left, double right, const QColor& a, const QColor& b)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QPointF Polar(QPointF centre, double radius, double degrees)
{
    const double a = degrees * Pi / 180.0;
    return {centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)};
}

void Rays(QPainter& p, QPointF centre, double inner, double outer, int count, const QColor& colour,
          double halfWidthDegrees = 5)
{
    for (int i = 0; i < count; ++i) {
        const double a = i * 360.0 / count;
        const double r = (i % 2 == 0) ? outer : inner + (outer - inner) * 0.6;
        Fill(p,
             Polygon({Polar(centre, inner, a - halfWidthDegrees), Polar(centre, r, a),
                      Polar(centre, inner, a + halfWidthDegrees)}),
             colour, 0.8);
    }
}

void Cloud(QPainter& p, QPointF centre, double size, const QColor& colour = QColor(0xf7, 0xf7, 0xf4))
{
    QPainterPath cloud;
    cloud.addEllipse(centre + QPointF(-size * 0.55, size * 0.1), size * 0.45, size * 0.35);
    cloud.addEllipse(centre + QPointF(0, -size * 0.12), size * 0.5, size * 0.45);
    cloud.addEllipse(centre + QPointF(size * 0.55, size * 0.12), size * 0.42, size * 0.32);
    cloud.addRoundedRect(QRectF(centre.x() - size * 0.9, centre.y(), size * 1.8, size * 0.42), size * 0.2,
                         size * 0.2);
    cloud.setFillRule(Qt::WindingFill);
    Fill(p, cloud.simplified(),
         Vertical(centre.y() - size * 0.6, centre.y() + size * 0.4, colour,
                  Mix(colour, QColor(0x9a, 0xa8, 0xc0), 0.45)),
         0.9, QColor(0x6d, 0x76, 0x8a));
}

struct Figure {
    QColor robe;
    QColor skin = Skin;
    QColor hair = QColor(0x7a, 0x4a, 0x22);
};

// A sleeved arm of a person `height` tall from the shoulder through any bends to the hand.
void Arm(QPainter& p, const std::vector<QPointF>& points, double height, const Figure& f)
{
    if (points.size() == 2)
        Rod(p, points.front(), points.back(), height * 0.06, f.robe.lighter(112));
    else
        Rod(p, SmoothOpen(points), height * 0.06, f.robe.lighter(112));
    p.setPen(InkPen(0.8));
    p.setBrush(f.skin);
    p.drawEllipse(points.back(), height * 0.035, height * 0.035);
}

// Where the arm of a person `height` tall with its head at `head` leaves the body; side -1 left, 1 right.
QPointF Shoulder(QPointF head, double height, int side)
{
    const double r = height * 0.085;
    return {head.x() + side * height * 0.12 * 0.8, head.y() + r * 1.6 + r * 0.3};
}

// A standing robed person. `head` is the centre of the head, `height` the distance from the crown
// to the feet. Arm angles are measured from hanging straight down, outwards positive; an arm without
// an angle is left to the caller, who draws it bent with Arm().
void Person(QPainter& p, QPointF head, double height, const Figure& f, std::optional<double> leftArm,
            std::optional<double> rightArm, bool hemFlare = true)
{
    const double h = height;
    const double r = h * 0.085;
    const double shoulderY = head.y() + r * 1.6;
    const double hemY = head.y() - r + h * 0.93;
    const double feetY = head.y() - r + h;
    const double shoulder = h * 0.12;
    const double hem = hemFlare ? h * 0.17 : h * 0.11;
    auto arm = [&](int side, std::optional<double> degrees) {
        if (!degrees)
            return;
        const QPointF from = Shoulder(head, h, side);
        const double a = *degrees * Pi / 180.0;
        const QPointF to = from + QPointF(side * std::sin(a), std::cos(a)) * (h * 0.32);
        Arm(p, {from, to}, h, f);
    };
    // feet
    p.setPen(InkPen(0.8));
    p.setBrush(f.skin);
    p.drawEllipse(QPointF(head.x() - h * 0.05, feetY - h * 0.02), h * 0.04, h * 0.025);
    p.drawEllipse(QPointF(head.x() + h * 0.05, feetY - h * 0.02), h * 0.04, h * 0.025);
    // body
    QPainterPath body;
    body.moveTo(head.x() - shoulder, shoulderY + r * 0.4);
    body.quadTo(head.x() - shoulder * 0.5, shoulderY - r * 0.3, head.x(), shoulderY - r * 0.2);
    body.quadTo(head.x() + shoulder * 0.5, shoulderY - r * 0.3, head.x() + shoulder, shoulderY + r * 0.4);
    body.quadTo(head.x() + shoulder * 0.7, hemY * 0.55 + shoulderY * 0.45, head.x() + hem, hemY);
    body.quadTo(head.x(), hemY + h * 0.03, head.x() - hem, hemY);
    body.quadTo(head.x() - shoulder * 0.7, hemY * 0.55 + shoulderY * 0.45, head.x() - shoulder,
                shoulderY + r * 0.4);
    Fill(p, body, Horizontal(head.x() - hem, head.x() + hem, f.robe.lighter(125), f.robe.darker(125)), 1.0);
    arm(-1, leftArm);
    arm(1, rightArm);
    // head and hair
    p.setPen(InkPen(0.9));
    p.setBrush(f.hair);
    p.drawEllipse(head + QPointF(0, -r * 0.15), r * 1.1, r * 1.05);
    p.setBrush(f.skin);
    p.drawEllipse(head + QPointF(0, r * 0.12), r * 0.85, r * 0.9);
}

// An angel's two wings raised behind shoulders at (0, -34), their feathers scalloped below; they reach
// 58 px to either side and from 84 px above to 4 px below. Callers place and size them with the painter.
void AngelWings(QPainter& p, const QColor& light, const QColor& dark, const QColor& vein)
{
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(side * 6, -34);
        wing.cubicTo(side * 16, -70, side * 40, -84, side * 58, -84);
        const std::array<QPointF, 5> feathers{QPointF(56, -62), QPointF(52, -42), QPointF(46, -24),
                                              QPointF(36, -8), QPointF(22, 4)};
        QPointF from(58, -84);
        for (const QPointF& to : feathers) {
            const QPointF bulge = (from + to) / 2 + QPointF(8, 4);
            wing.quadTo(side * bulge.x(), bulge.y(), side * to.x(), to.y());
            from = to;
        }
        wing.cubicTo(side * 16, -6, side * 10, -18, side * 6, -24);
        wing.closeSubpath();
        Fill(p, wing, Vertical(-84, 4, light, dark), 1.1);
        for (int k = 0; k < 4; ++k)
            Line(p, {side * 12.0, -30.0 + k * 2},
                 QPointF(side * feathers[static_cast<std::size_t>(k)].x(),
                         feathers[static_cast<std::size_t>(k)].y()) *
                     0.85,
                 0.7, vein);
    }
}

// ---------------------------------------------------------------------------------------------------
// I The Magician: the lemniscate over his head, the raised wand, the table with the four suits.
void Magician(QPainter& p)
{
    // roses and lilies of the garden
    p.setPen(InkPen(1.2, Leaf.darker(130)));
    for (int i = 0; i < 5; ++i) {
        const double x = -48 + i * 24;
        Line(p, {x, 84}, {x, 66}, 1.6, Leaf.darker(120));
        DrawRose(p, {x, 64}, 6.5, QColor(0xc8, 0x24, 0x2c), QColor(0x8a, 0x10, 0x18));
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF c(-36 + i * 24, 76);
        Line(p, c + QPointF(0, 10), c, 1.4, Leaf.darker(120));
        Fill(p, Star(c, 6, 6, 2.2), QColor(0xfb, 0xfb, 0xf2), 0.7);
    }
    // the table and the four suits upon it
    Fill(p, Polygon({{-52, 46}, {-46, 46}, {-46, 58}, {-52, 58}}), Wood.darker(120), 1.0);
    Fill(p, Polygon({{46, 46}, {52, 46}, {52, 58}, {46, 58}}), Wood.darker(120), 1.0);
    Fill(p, QPainterPath(Polygon({{-56, 30}, {56, 30}, {56, 46}, {-56, 46}})),
         Vertical(30, 46, Wood.lighter(125), Wood.darker(115)), 1.2);
    Line(p, {-56, 34}, {56, 34}, 0.8, Ink);
    // cup
    QPainterPath cup;
    cup.moveTo(-50, 8);
    cup.lineTo(-34, 8);
    cup.cubicTo(-34, 18, -38, 20, -41, 21);
    cup.lineTo(-41, 26);
    cup.lineTo(-36, 29);
    cup.lineTo(-48, 29);
    cup.lineTo(-43, 26);
    cup.lineTo(-43, 21);
    cup.cubicTo(-46, 20, -50, 18, -50, 8);
    Fill(p, cup, Horizontal(-50, -34, Gold.lighter(130), Gold.darker(130)), 1.0);
    // pentacle
    Fill(p, QPainterPath(), Qt::NoBrush);
    p.setPen(InkPen(1.0));
    p.setBrush(QRadialGradient(QPointF(-17, 17), 11));
    {
        QRadialGradient g(QPointF(-19, 16), 11);
        g.setColorAt(0, Gold.lighter(140));
        g.setColorAt(1, Gold.darker(120));
        p.setBrush(g);
    }
    p.drawEllipse(QPointF(-16, 19), 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(0.9));
    p.drawPath(Star({-16, 19.5}, 5, 8, 3.1));
    // sword lying on the table
    Fill(p, Polygon({{6, 26}, {42, 24.5}, {48, 26}, {42, 27.5}}),
         Vertical(24, 28, Silver.lighter(115), Silver.darker(130)), 0.9);
    Rod(p, {4, 20}, {4, 32}, 2.0, Gold);
    Rod(p, {-4, 26}, {3, 26}, 2.2, Wood);
    // the wand, raised, glowing
    DrawGlow(p, {0, -26}, 44, QColor(255, 255, 240, 170));
    p.save();
    p.translate(0, -26);
    p.rotate(18);
    QPainterPath wand;
    wand.addRoundedRect(QRectF(-3, -34, 6, 64), 3, 3);
    Fill(p, wand, Horizontal(-3, 3, QColor(0xff, 0xff, 0xff), QColor(0xd8, 0xcf, 0xb8)), 1.2);
    p.setPen(InkPen(1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, -35), 4.5, 4.5);
    p.drawEllipse(QPointF(0, 31), 4.5, 4.5);
    p.restore();
    // the lemniscate
    const QPainterPath infinity = Lemniscate({0, -74}, 50);
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(5.5));
    p.drawPath(infinity);
    p.setPen(InkPen(3.0, QColor(0xff, 0xf6, 0xd8)));
    p.drawPath(infinity);
}

// II The High Priestess: the black and the white pillar, the veil of pomegranates, the lunar crown,
// the crescent at her feet.
void Priestess(QPainter& p)
{
    // veil
    Fill(p, Polygon({{-34, -78}, {34, -78}, {34, 62}, {-34, 62}}),
         Vertical(-78, 62, QColor(0xd9, 0xc6, 0x7e), QColor(0xa8, 0x8f, 0x48)), 0);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col) {
            const QPointF c(-24 + col * 24 + (row % 2) * 12 - 6, -70 + row * 24);
            p.setPen(Qt::NoPen);
            p.setBrush(Leaf);
            p.drawEllipse(c + QPointF(-4, -4), 4, 2);
            p.drawEllipse(c + QPointF(4, -4), 4, 2);
            Fill(p, QPainterPath(), Qt::NoBrush, 0);
            p.setPen(InkPen(0.6, QColor(0x6a, 0x10, 0x10)));
            p.setBrush(QColor(0xc0, 0x28, 0x2a));
            p.drawEllipse(c, 3.6, 3.6);
        }
    // the priestess: a blue-robed figure with the lunar crown
    Person(p, {0, -36}, 104, {QColor(0x5d, 0x8f, 0xd6), Skin, QColor(0x3a, 0x3f, 0x6a)}, 18, 18);
    // equal-armed cross on her breast
    Line(p, {0, -20}, {0, -8}, 1.8, Qt::white);
    Line(p, {-6, -14}, {6, -14}, 1.8, Qt::white);
    // scroll
    QPainterPath scroll;
    scroll.addRoundedRect(QRectF(-12, 6, 24, 8), 4, 4);
    Fill(p, scroll, QColor(0xf6, 0xf0, 0xdc), 0.9);
    // lunar crown: full moon between two crescents
    QPainterPath crown;
    crown.addEllipse(QPointF(0, -54), 6, 6);
    Fill(p, crown, Silver.lighter(115), 0.9);
    for (int side : {-1, 1}) {
        QPainterPath crescent;
        crescent.addEllipse(QPointF(side * 10, -54), 6, 6);
        QPainterPath bite;
        bite.addEllipse(QPointF(side * 6.5, -54), 5.5, 5.5);
        Fill(p, crescent.subtracted(bite), Silver.lighter(115), 0.9);
    }
    // the two pillars, B and J
    for (int side : {-1, 1}) {
        const QColor stone = side < 0 ? QColor(0x26, 0x24, 0x28) : QColor(0xf3, 0xef, 0xe4);
        const QColor letterColour = side < 0 ? QColor(0xf3, 0xef, 0xe4) : QColor(0x26, 0x24, 0x28);
        const double x = side * 45;
        Fill(p, Polygon({{x - 9, -70}, {x + 9, -70}, {x + 9, 70}, {x - 9, 70}}),
             Horizontal(x - 9, x + 9, stone.lighter(120), stone.darker(115)), 1.1);
        Fill(p, Polygon({{x - 13, -82}, {x + 13, -82}, {x + 10, -70}, {x - 10, -70}}), stone, 1.1);
        Fill(p, Polygon({{x - 12, 70}, {x + 12, 70}, {x + 12, 78}, {x - 12, 78}}), stone, 1.1);
        QPainterPath letter = TextPath(side < 0 ? QStringLiteral("B") : QStringLiteral("J"),
                                       QStringLiteral("DejaVu Serif"), 15, true);
        letter.translate(x - letter.boundingRect().center().x(), -32);
        Fill(p, letter, letterColour, 0);
    }
    // crescent moon at her feet
    QPainterPath moon;
    moon.addEllipse(QPointF(0, 70), 13, 9);
    QPainterPath bite;
    bite.addEllipse(QPointF(0, 64), 12, 7);
    Fill(p, moon.subtracted(bite), QColor(0xf4, 0xe6, 0x9a), 1.0);
}

// III The Empress: the crown of twelve stars, the shield with the sign of Venus, ripe wheat.
void Empress(QPainter& p)
{
    const QColor wheat(0xf0, 0xc8, 0x4a);
    auto stalk = [&](QPointF base, double length, double lean) {
        const QPointF top = base + QPointF(lean, -length);
        Line(p, base, top, 1.3, QColor(0xb0, 0x86, 0x2a));
        for (int i = 0; i < 6; ++i) {
            const double t = 0.62 + i * 0.065;
            const QPointF c = base + (top - base) * t;
            p.save();
            p.translate(c);
            p.rotate(std::atan2(lean, length) * 180 / Pi);
            p.setPen(InkPen(0.5, QColor(0x8a, 0x62, 0x18)));
            p.setBrush(wheat);
            p.drawEllipse(QPointF(-2.2, 0), 2.0, 3.4);
            p.drawEllipse(QPointF(2.2, 0), 2.0, 3.4);
            p.restore();
        }
        p.setPen(InkPen(0.5, QColor(0x8a, 0x62, 0x18)));
        p.setBrush(wheat);
        p.drawEllipse(top, 1.8, 3.2);
    };
    // a field of wheat below
    Fill(p, Polygon({{-62, 56}, {62, 50}, {62, 92}, {-62, 92}}), QColor(0x6f, 0x9a, 0x3a), 0);
    for (int i = 0; i < 9; ++i)
        stalk({-50.0 + i * 12.5, 88}, 34 + (i % 3) * 4, (i - 4) * 2.0);
    // crown of twelve stars over the shield
    for (int i = 0; i < 12; ++i) {
        const double a = 180 + 10 + i * (160.0 / 11.0);
        Fill(p, Star(Polar({0, -20}, 52, a), 6, 5.5, 2.4), QColor(0xff, 0xf3, 0xb0), 0.7);
    }
    // heart-shaped shield with the sign of Venus
    QPainterPath heart;
    heart.moveTo(0, -34);
    heart.cubicTo(10, -52, 40, -44, 34, -18);
    heart.cubicTo(30, 0, 10, 14, 0, 30);
    heart.cubicTo(-10, 14, -30, 0, -34, -18);
    heart.cubicTo(-40, -44, -10, -52, 0, -34);
    {
        QRadialGradient g(QPointF(-8, -24), 46);
        g.setColorAt(0, QColor(0xf2, 0x9a, 0xa8));
        g.setColorAt(1, QColor(0xb0, 0x30, 0x50));
        Fill(p, heart, g, 1.4);
    }
    p.setPen(InkPen(4.0, Ink));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, -18), 9, 9);
    p.drawLine(QPointF(0, -9), QPointF(0, 10));
    p.drawLine(QPointF(-7, 2), QPointF(7, 2));
    p.setPen(InkPen(2.0, Gold.lighter(120)));
    p.drawEllipse(QPointF(0, -18), 9, 9);
    p.drawLine(QPointF(0, -9), QPointF(0, 10));
    p.drawLine(QPointF(-7, 2), QPointF(7, 2));
    // two sheaves beside the shield
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            stalk({side * 44.0 + (i - 1) * 3.0, 46}, 54, side * (4.0 + i * 3.0) - (i - 1) * 2.0);
}

// IV The Emperor: the stone throne with rams' heads, the orb, the ankh sceptre, the mountains.
void Emperor(QPainter& p)
{
    Fill(p,
         Polygon(
             {{-62, 20}, {-40, -40}, {-20, 0}, {0, -30}, {26, -8}, {44, -48}, {62, 10}, {62, 92}, {-62, 92}}),
         Vertical(-48, 60, QColor(0xb0, 0x4a, 0x2a), QColor(0x6e, 0x24, 0x14)), 1.0);
    const QColor stone(0xa9, 0xa4, 0x9c);
    // throne back and seat
    QPainterPath back;
    back.addRoundedRect(QRectF(-38, -70, 76, 110), 6, 6);
    Fill(p, back, Horizontal(-38, 38, stone.lighter(118), stone.darker(125)), 1.3);
    Fill(p, Polygon({{-48, 30}, {48, 30}, {48, 74}, {-48, 74}}),
         Vertical(30, 74, stone.lighter(108), stone.darker(130)), 1.3);
    Line(p, {-48, 42}, {48, 42}, 1.0, Ink);
    auto ram = [&](QPointF c, double s) {
        // spiral horns either side of a long face
        for (int side : {-1, 1}) {
            QPainterPath horn;
            for (int i = 0; i <= 40; ++i) {
                const double t = i / 40.0;
                const double a = (side < 0 ? 200 : -20) + side * -t * 400;
                const double r = s * (1.0 - 0.7 * t);
                const QPointF pt = Polar(c + QPointF(side * s * 0.9, -s * 0.15), r, a);
                if (i == 0)
                    horn.moveTo(pt);
                else
                    horn.lineTo(pt);
            }
            Rod(p, horn, s * 0.32, QColor(0xe8, 0xd8, 0xb0));
        }
        QPainterPath face;
        face.moveTo(c + QPointF(-s * 0.5, -s * 0.6));
        face.lineTo(c + QPointF(s * 0.5, -s * 0.6));
        face.quadTo(c + QPointF(s * 0.45, s * 0.6), c + QPointF(0, s * 1.2));
        face.quadTo(c + QPointF(-s * 0.45, s * 0.6), c + QPointF(-s * 0.5, -s * 0.6));
        Fill(p, face, QColor(0xd8, 0xcf, 0xb8), 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(c + QPointF(-s * 0.22, -s * 0.1), s * 0.08, s * 0.08);
        p.drawEllipse(c + QPointF(s * 0.22, -s * 0.1), s * 0.08, s * 0.08);
    };
    ram({-26, -60}, 8);
    ram({26, -60}, 8);
    ram({0, -28}, 14);
    // ankh sceptre
    Rod(p, {30, 62}, {30, -4}, 3.0, Gold);
    Rod(p, {22, -6}, {38, -6}, 3.0, Gold);
    p.setPen(InkPen(5.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(30, -15), 5, 8);
    p.setPen(InkPen(3.0, Gold));
    p.drawEllipse(QPointF(30, -15), 5, 8);
    // the orb with its cross
    QRadialGradient orb(QPointF(-30, 6), 16);
    orb.setColorAt(0, Gold.lighter(150));
    orb.setColorAt(1, Gold.darker(140));
    p.setPen(InkPen(1.2));
    p.setBrush(orb);
    p.drawEllipse(QPointF(-26, 12), 12, 12);
    Line(p, {-38, 12}, {-14, 12}, 1.0, Ink);
    Rod(p, {-26, 0}, {-26, -14}, 2.4, Gold);
    Rod(p, {-31, -9}, {-21, -9}, 2.4, Gold);
}

// V The Hierophant: robed and wearing the triple crown, on his throne between the temple's pillars, the
// triple cross in his left hand, his right raised in blessing; two monks kneel before him, the crossed
// keys at his feet.
void Hierophant(QPainter& p)
{
    // the stone hall, its pillars and the steps of the dais
    const QColor stone(0xcf, 0xc8, 0xba);
    for (int side : {-1, 1}) {
        const double x = side * 48;
        Fill(p, Polygon({{x - 8, -70}, {x + 8, -70}, {x + 8, 40}, {x - 8, 40}}),
             Horizontal(x - 8, x + 8, stone.lighter(112), stone.darker(130)), 1.1);
        for (int k = -1; k <= 1; ++k)
            Line(p, {x + k * 3.5, -66}, {x + k * 3.5, 36}, 0.6, stone.darker(150));
        Fill(p, Polygon({{x - 11, -80}, {x + 11, -80}, {x + 9, -70}, {x - 9, -70}}), stone, 1.1);
        Fill(p, Polygon({{x - 11, 40}, {x + 11, 40}, {x + 11, 46}, {x - 11, 46}}), stone, 1.1);
    }
    Fill(p, Polygon({{-62, 46}, {62, 46}, {62, 92}, {-62, 92}}),
         Vertical(46, 92, stone.darker(108), stone.darker(135)), 1.0);
    Line(p, {-62, 56}, {62, 56}, 0.8, stone.darker(150));
    // the throne's high back
    QPainterPath throne;
    throne.addRoundedRect(QRectF(-30, -74, 60, 124), 10, 10);
    Fill(p, throne, Horizontal(-30, 30, QColor(0x9a, 0x96, 0x8e), QColor(0x6a, 0x66, 0x60)), 1.2);
    // the Hierophant in red over white, the pale stole with its crosses
    const QPointF head(0, -42);
    const double height = 92;
    const Figure pope{QColor(0xc0, 0x28, 0x30), Skin, QColor(0xe8, 0xe4, 0xdc)};
    Person(p, head, height, pope, std::nullopt, std::nullopt);
    Fill(p, Polygon({{-5, -28}, {5, -28}, {8, 40}, {-8, 40}}), QColor(0xf2, 0xee, 0xe2), 0.9);
    for (const double y : {-16.0, 2.0, 20.0}) {
        Line(p, {0, y - 4}, {0, y + 4}, 1.4, QColor(0x2a, 0x2a, 0x40));
        Line(p, {-3, y - 1}, {3, y - 1}, 1.4, QColor(0x2a, 0x2a, 0x40));
    }
    // the triple crown
    Fill(p, SmoothClosed({{-7, -48}, {-6, -60}, {0, -70}, {6, -60}, {7, -48}}),
         Horizontal(-7, 7, Gold.lighter(130), Gold.darker(125)), 1.0);
    for (const double y : {-50.0, -57.0, -64.0}) {
        const double w = 7.0 - (-50.0 - y) * 0.2;
        Line(p, {-w, y}, {w, y}, 1.4, QColor(0x8a, 0x5a, 0x10));
    }
    p.setPen(InkPen(0.8));
    p.setBrush(Gold);
    p.drawEllipse(QPointF(0, -72), 2.2, 2.2);
    // the triple cross in his left hand, the right hand raised in blessing
    Rod(p, {26, -86}, {26, 40}, 2.6, Gold);
    Rod(p, {22, -80}, {30, -80}, 2.2, Gold);
    Rod(p, {20, -72}, {32, -72}, 2.2, Gold);
    Rod(p, {18, -64}, {34, -64}, 2.2, Gold);
    Arm(p, {Shoulder(head, height, 1), {20, -10}, {25, -16}}, height, pope);
    Arm(p, {Shoulder(head, height, -1), {-18, -14}, {-20, -34}}, height, pope);
    Line(p, {-21, -36}, {-22, -41}, 1.4, Skin.darker(110));
    Line(p, {-19, -36}, {-19, -41}, 1.4, Skin.darker(110));
    // the crossed keys at his feet, one gold and one silver
    auto key = [&](double degrees, const QColor& metal) {
        p.save();
        p.translate(0, 58);
        p.rotate(degrees);
        p.scale(0.62, 0.62);
        Rod(p, {0, -22}, {0, 18}, 3.2, metal);
        p.setPen(InkPen(4.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, -27), 5.5, 5.5);
        p.setPen(InkPen(2.8, metal));
        p.drawEllipse(QPointF(0, -27), 5.5, 5.5);
        Fill(p, Polygon({{0, 10}, {7, 10}, {7, 13}, {4, 13}, {4, 16}, {7, 16}, {7, 19}, {0, 19}}), metal,
             1.0);
        p.restore();
    };
    key(-38, Gold);
    key(38, Silver);
    // two tonsured monks kneeling before him, seen from behind: roses on one robe, lilies on the other
    for (int side : {-1, 1}) {
        const double x = side * 36;
        const QColor robe = side < 0 ? QColor(0xd0, 0x50, 0x30) : QColor(0x5a, 0x6a, 0xa8);
        const QPainterPath back =
            SmoothClosed({{x - 18, 94}, {x - 16, 74}, {x - 8, 64}, {x + 8, 64}, {x + 16, 74}, {x + 18, 94}});
        Fill(p, back, Horizontal(x - 18, x + 18, robe.lighter(120), robe.darker(120)), 1.1);
        for (const QPointF at :
             {QPointF(x - 8, 74), QPointF(x + 7, 78), QPointF(x - 4, 86), QPointF(x + 10, 89)}) {
            if (side < 0)
                DrawRose(p, at, 3.0, QColor(0xf4, 0xe8, 0xd8), QColor(0xc8, 0x24, 0x2c));
            else
                Fill(p, Star(at, 3, 3.4, 1.2), QColor(0xfb, 0xfb, 0xf2), 0.5);
        }
        p.setPen(InkPen(0.9));
        p.setBrush(QColor(0x6a, 0x4a, 0x2a));
        p.drawEllipse(QPointF(x, 60), 7, 7);
        p.setPen(InkPen(0.7));
        p.setBrush(Skin);
        p.drawEllipse(QPointF(x, 57), 4.2, 3.6);
    }
}

// VI The Lovers: the sun over two figures and the mountain between them, their two trees.
void Lovers(QPainter& p)
{
    // the angel's sun with rays
    Rays(p, {0, -62}, 17, 30, 16, QColor(0xff, 0xd2, 0x4a));
    QRadialGradient sun(QPointF(-4, -66), 20);
    sun.setColorAt(0, QColor(0xff, 0xf6, 0xc0));
    sun.setColorAt(1, QColor(0xf6, 0xa8, 0x22));
    p.setPen(InkPen(1.2));
    p.setBrush(sun);
    p.drawEllipse(QPointF(0, -62), 16, 16);
    // hills and the mountain between the two
    Fill(p, Polygon({{-24, 64}, {0, -8}, {24, 64}}),
         Vertical(-8, 64, QColor(0xc8, 0x9a, 0x5a), QColor(0x8a, 0x5a, 0x2a)), 1.2);
    Fill(p, Polygon({{-8, 16}, {0, -8}, {8, 16}, {3, 12}, {-2, 18}}), QColor(0xfb, 0xfb, 0xf7), 0.8);
    Fill(p, Polygon({{-62, 60}, {62, 60}, {62, 92}, {-62, 92}}), QColor(0x7a, 0xb0, 0x4a), 0);
    // the tree of flames behind him, the fruited tree with the serpent behind her
    Rod(p, {-48, 70}, {-48, 18}, 3.0, Wood);
    for (int i = 0; i < 5; ++i) {
        const QPointF c(-48 + (i - 2) * 6.0, 16 - (2 - std::abs(i - 2)) * 6.0);
        Fill(p, Star(c, 3, 6, 2.5), QColor(0xf0, 0x6a, 0x1a), 0.7);
    }
    Rod(p, {48, 70}, {48, 20}, 3.0, Wood);
    QPainterPath crown;
    crown.addEllipse(QPointF(48, 12), 13, 12);
    Fill(p, crown, Leaf, 1.0);
    for (const QPointF c : {QPointF(42, 8), QPointF(52, 6), QPointF(47, 17), QPointF(55, 14)}) {
        p.setPen(InkPen(0.5));
        p.setBrush(QColor(0xd8, 0x2a, 0x22));
        p.drawEllipse(c, 2.2, 2.2);
    }
    QPainterPath serpent = SmoothOpen({{50, 64}, {44, 56}, {52, 46}, {44, 36}, {50, 28}});
    Rod(p, serpent, 1.8, QColor(0x6a, 0xa0, 0x30));
    // the two figures reaching up
    Person(p, {-28, 10}, 70, {QColor(0x3f, 0x6f, 0xc8), Skin, QColor(0xb0, 0x80, 0x30)}, 20, 130);
    Person(p, {28, 10}, 70, {QColor(0xd8, 0x6a, 0x9a), Skin, QColor(0xd8, 0x9a, 0x3a)}, 130, 20);
}

// VII The Chariot: the starry canopy on its posts, the charioteer, the wheels and the two sphinxes.
void Chariot(QPainter& p)
{
    // city wall on the horizon
    Fill(p, Polygon({{-62, 10}, {62, 10}, {62, 92}, {-62, 92}}),
         Vertical(10, 92, QColor(0xc8, 0xb0, 0x70), QColor(0x9a, 0x88, 0x50)), 0);
    // posts
    Rod(p, {-40, -60}, {-40, 20}, 2.4, QColor(0xe0, 0xd8, 0xc8));
    Rod(p, {40, -60}, {40, 20}, 2.4, QColor(0xe0, 0xd8, 0xc8));
    // charioteer in armour with a star crown
    Person(p, {0, -34}, 70, {QColor(0x9a, 0xa4, 0xb4), Skin, QColor(0x5a, 0x3a, 0x22)}, 32, 28, false);
    Fill(p, Star({0, -46}, 8, 6, 2.5), QColor(0xff, 0xe8, 0x70), 0.7);
    Rod(p, {-22, 6}, {-26, -24}, 2.0, Wood);
    // canopy
    QPainterPath canopy;
    canopy.moveTo(-50, -80);
    canopy.lineTo(50, -80);
    canopy.lineTo(50, -66);
    for (int i = 0; i < 5; ++i)
        canopy.quadTo(40 - i * 20, -56, 30 - i * 20, -66);
    canopy.lineTo(-50, -66);
    canopy.closeSubpath();
    Fill(p, canopy, Vertical(-80, -60, QColor(0x2a, 0x3a, 0x8a), QColor(0x18, 0x22, 0x5a)), 1.2);
    for (int i = 0; i < 6; ++i)
        Fill(p, Star({-40.0 + i * 16, -73.0 + (i % 2) * 4}, 6, 3.2, 1.2), QColor(0xff, 0xe8, 0x70), 0);
    // chariot body
    Fill(p, Polygon({{-42, 6}, {42, 6}, {38, 48}, {-38, 48}}),
         Vertical(6, 48, QColor(0xd8, 0xd2, 0xc4), QColor(0x98, 0x92, 0x84)), 1.3);
    // winged disc
    for (int side : {-1, 1})
        Fill(p,
             Polygon({{side * 5.0, 20},
                      {side * 28.0, 13},
                      {side * 24.0, 20},
                      {side * 26.0, 22},
                      {side * 5.0, 26}}),
             QColor(0x4a, 0x7a, 0xd0), 0.8);
    p.setPen(InkPen(0.9));
    p.setBrush(QColor(0xf0, 0xb0, 0x30));
    p.drawEllipse(QPointF(0, 22), 6, 6);
    // wheels
    for (int side : {-1, 1}) {
        const QPointF c(side * 44, 46);
        p.setPen(InkPen(3.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 11, 11);
        p.setPen(InkPen(2.0, QColor(0xd8, 0xa8, 0x40)));
        p.drawEllipse(c, 11, 11);
        for (int k = 0; k < 4; ++k)
            Line(p, Polar(c, 10, k * 45), Polar(c, 10, k * 45 + 180), 1.0, Ink);
        p.setBrush(QColor(0xd8, 0xa8, 0x40));
        p.setPen(InkPen(0.8));
        p.drawEllipse(c, 2.5, 2.5);
    }
    // the black and the white sphinx, lying, facing us
    for (int side : {-1, 1}) {
        const QColor coat = side < 0 ? QColor(0x2a, 0x28, 0x2c) : QColor(0xf4, 0xf0, 0xe6);
        const double x = side * 26;
        QPainterPath body;
        body.addRoundedRect(QRectF(x - 15, 68, 30, 14), 7, 7);
        Fill(p, body, coat, 1.1);
        for (int paw : {-1, 1}) {
            QPainterPath foot;
            foot.addRoundedRect(QRectF(x + paw * 6 - 4, 77, 8, 7), 3, 3);
            Fill(p, foot, coat, 0.9);
        }
        const QColor cloth = side < 0 ? QColor(0x3a, 0x4a, 0x9a) : QColor(0x6a, 0x9a, 0xe0);
        Fill(p, Polygon({{x - 10, 74}, {x - 6, 52}, {x + 6, 52}, {x + 10, 74}}), cloth, 1.0);
        for (int k = 0; k < 3; ++k)
            Line(p, {x - 8.5 + k * 0.6, 62.0 + k * 4}, {x + 8.5 - k * 0.6, 62.0 + k * 4}, 1.0, Gold);
        p.setPen(InkPen(0.8));
        p.setBrush(side < 0 ? QColor(0x5a, 0x48, 0x40) : Skin);
        p.drawEllipse(QPointF(x, 60), 4.2, 5.2);
    }
}

// A lion's head seen from the front about (0, 0): the mane reaches 50 px out, the chin 30 px down.
// With `jawsOpen` the mouth gapes a little.
void LionHead(QPainter& p, bool jawsOpen)
{
    const QPointF c(0, 0);
    QRadialGradient mane(c, 50);
    mane.setColorAt(0.5, QColor(0xd8, 0x7a, 0x22));
    mane.setColorAt(1.0, QColor(0x9a, 0x46, 0x14));
    Fill(p, Star(c, 18, 50, 36), mane, 1.3);
    Fill(p, Star(c, 18, 40, 30, 10), QColor(0xc4, 0x62, 0x1a), 0.8);
    // ears
    for (int side : {-1, 1}) {
        p.setPen(InkPen(1.0));
        p.setBrush(QColor(0xe0, 0xa0, 0x48));
        p.drawEllipse(QPointF(side * 20, -22), 7, 7);
        p.setBrush(QColor(0xb8, 0x6a, 0x3a));
        p.drawEllipse(QPointF(side * 20, -22), 3.5, 3.5);
    }
    // face
    QPainterPath face;
    face.moveTo(-22, -14);
    face.cubicTo(-22, -34, 22, -34, 22, -14);
    face.cubicTo(24, 6, 16, 26, 0, 30);
    face.cubicTo(-16, 26, -24, 6, -22, -14);
    QRadialGradient fur(QPointF(0, -6), 34);
    fur.setColorAt(0, QColor(0xf4, 0xc6, 0x6a));
    fur.setColorAt(1, QColor(0xd8, 0x94, 0x3c));
    Fill(p, face, fur, 1.3);
    // eyes, half closed when tamed
    for (int side : {-1, 1}) {
        p.setPen(InkPen(1.0));
        p.setBrush(QColor(0xf0, 0xe0, 0x60));
        p.drawEllipse(QPointF(side * 9, -10), 4.2, 3.0);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(side * 9, -10), 1.6, 2.4);
        Line(p, {side * 4.0, -16}, {side * 14.0, -15}, 1.4, Ink);
    }
    // mouth, then muzzle and nose over it
    if (jawsOpen) {
        QPainterPath mouth;
        mouth.moveTo(-9, 16);
        mouth.quadTo(0, 14, 9, 16);
        mouth.quadTo(8, 27, 0, 28);
        mouth.quadTo(-8, 27, -9, 16);
        Fill(p, mouth, QColor(0x8a, 0x22, 0x22), 1.0);
        Fill(p, Polygon({{-6, 17}, {-4, 22}, {-2, 17}}), QColor(0xfb, 0xfb, 0xf2), 0.5);
        Fill(p, Polygon({{6, 17}, {4, 22}, {2, 17}}), QColor(0xfb, 0xfb, 0xf2), 0.5);
    }
    p.setPen(InkPen(0.9));
    p.setBrush(QColor(0xfb, 0xe4, 0xb8));
    p.drawEllipse(QPointF(-6, 12), 7, 6);
    p.drawEllipse(QPointF(6, 12), 7, 6);
    Fill(p, Polygon({{-6, 2}, {6, 2}, {0, 9}}), QColor(0x5a, 0x32, 0x28), 0.9);
    Line(p, {0, 9}, {0, 15}, 1.1, Ink);
    if (!jawsOpen) {
        QPainterPath mouth;
        mouth.moveTo(-7, 19);
        mouth.quadTo(0, 24, 7, 19);
        p.setPen(InkPen(1.1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
    }
}

// VIII Strength: the woman in white, the lemniscate over her head, gently closing the lion's jaws;
// roses in her hair and about her waist.
void Strength(QPainter& p)
{
    // a blue mountain far off and the meadow
    Fill(p, Polygon({{-62, 40}, {-30, 6}, {-4, 30}, {10, 22}, {62, 50}, {62, 60}, {-62, 60}}),
         Vertical(6, 56, QColor(0x8a, 0xa4, 0xd0), QColor(0x5a, 0x74, 0xa8)), 1.0);
    Fill(p, Polygon({{-62, 50}, {62, 44}, {62, 92}, {-62, 92}}), QColor(0x8a, 0xb0, 0x50), 0);
    // the lion, side on and walking to the left, his head turned to us
    const QColor coat(0xe0, 0x9c, 0x48), shade(0xb8, 0x74, 0x2c);
    Rod(p, SmoothOpen({{50, 44}, {58, 30}, {56, 14}, {50, 8}}), 2.6, coat);
    Fill(p, SmoothClosed({{50, 8}, {46, 2}, {52, 0}, {56, 4}}), QColor(0x9a, 0x46, 0x14), 0.8);
    for (const double x : {44.0, 22.0})
        Rod(p, {x, 50}, {x + 2, 80}, 6.0, shade);
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 26, 56, 32), 15, 15);
    Fill(p, body, Vertical(26, 58, coat.lighter(112), shade), 1.2);
    for (const double x : {50.0, 14.0})
        Rod(p, {x, 50}, {x - 2, 82}, 6.5, coat);
    for (const double x : {48.0, 12.0}) {
        p.setPen(InkPen(0.9));
        p.setBrush(coat.lighter(110));
        p.drawEllipse(QPointF(x, 83), 5, 3);
    }
    // the woman in white, crowned and belted with roses
    const QPointF head(-26, -38);
    const double height = 118;
    const Figure woman{QColor(0xfa, 0xf8, 0xf0), Skin, QColor(0xe0, 0xa8, 0x48)};
    Person(p, head, height, woman, std::nullopt, std::nullopt);
    for (int i = 0; i < 5; ++i)
        DrawRose(p, head + QPointF(-8 + i * 4, -8 - (i % 2) * 1.5), 2.6, QColor(0xd8, 0x34, 0x3a),
                 QColor(0xf0, 0xc0, 0x40));
    const QPainterPath belt = SmoothOpen({{-41, 4}, {-26, 7}, {-11, 4}});
    Rod(p, belt, 1.6, Leaf);
    for (int i = 0; i < 5; ++i)
        DrawRose(p, belt.pointAtPercent(i / 4.0), 3.2, QColor(0xd8, 0x34, 0x3a), QColor(0xf0, 0xc0, 0x40));
    // his head under her hands
    p.save();
    p.translate(4, 28);
    p.scale(0.56, 0.56);
    LionHead(p, true);
    p.restore();
    // one hand on his brow, the other under his chin, closing the jaws
    Arm(p, {Shoulder(head, height, 1), {-2, -8}, {8, 8}}, height, woman);
    Arm(p, {Shoulder(head, height, -1), {-30, 8}, {-12, 34}, {2, 46}}, height, woman);
    // the lemniscate over her head
    const QPainterPath infinity = Lemniscate({head.x(), -72}, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(4.4));
    p.drawPath(infinity);
    p.setPen(InkPen(2.4, QColor(0xff, 0xf6, 0xd8)));
    p.drawPath(infinity);
}

// IX The Hermit: the hooded old man on the peak, his staff and his lantern with its star.
void Hermit(QPainter& p)
{
    Rng rng(9);
    for (int i = 0; i < 24; ++i) {
        const QPointF s(rng.Range(-58, 58), rng.Range(-88, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 240, 90 + static_cast<int>(rng.Range(0, 120))));
        p.drawEllipse(s, 0.9, 0.9);
    }
    // snowy peak
    Fill(p, Polygon({{-62, 92}, {-62, 70}, {-10, 46}, {20, 56}, {62, 40}, {62, 92}}),
         Vertical(40, 92, QColor(0xf4, 0xf6, 0xfa), QColor(0x9a, 0xa6, 0xb8)), 1.0);
    // the staff
    Rod(p, {30, -40}, {36, 62}, 3.0, QColor(0xb8, 0x8a, 0x48));
    // the hooded robe
    QPainterPath robe;
    robe.moveTo(14, -66);
    robe.cubicTo(0, -66, -8, -56, -8, -46);
    robe.cubicTo(-10, -20, -24, 30, -28, 62);
    robe.lineTo(36, 62);
    robe.cubicTo(34, 20, 30, -20, 30, -42);
    robe.cubicTo(30, -56, 24, -66, 14, -66);
    Fill(p, robe, Horizontal(-28, 36, QColor(0xb8, 0xb8, 0xc4), QColor(0x68, 0x68, 0x78)), 1.3);
    for (const double x : {2.0, 14.0, 24.0})
        Line(p, {x, -20}, {x - 4, 58}, 0.8, QColor(0x58, 0x58, 0x68));
    // face inside the hood and the white beard
    QPainterPath face;
    face.addEllipse(QPointF(2, -48), 6, 8);
    Fill(p, face, Skin, 0.9);
    Fill(p, Polygon({{-4, -44}, {8, -44}, {6, -26}, {1, -16}, {-3, -28}}), QColor(0xf4, 0xf4, 0xf4), 0.8);
    // the arm holding out the lantern
    Rod(p, {16, -34}, {-14, -28}, 6.0, QColor(0xa8, 0xa8, 0xb6));
    p.setPen(InkPen(0.8));
    p.setBrush(Skin);
    p.drawEllipse(QPointF(-16, -28), 3.6, 3.6);
    // the lantern and its six-pointed star
    const QPointF light(-30, -8);
    DrawGlow(p, light, 34, QColor(255, 230, 140, 200));
    Line(p, {-16, -27}, {-30, -26}, 1.0, Ink);
    Line(p, {-30, -26}, {-30, -21}, 1.0, Ink);
    Fill(p, Polygon({{-38, -20}, {-22, -20}, {-26, -16}, {-34, -16}}), QColor(0x5a, 0x4a, 0x3a), 0.9);
    Fill(p, Polygon({{-36, -16}, {-24, -16}, {-24, 2}, {-36, 2}}), QColor(0xff, 0xf0, 0xa8, 220), 1.0);
    Fill(p, Polygon({{-38, 2}, {-22, 2}, {-26, 6}, {-34, 6}}), QColor(0x5a, 0x4a, 0x3a), 0.9);
    QPainterPath star = Star(light + QPointF(0, -1), 3, 5.5, 2.2);
    star.addPath(Star(light + QPointF(0, -1), 3, 5.5, 2.2, 180));
    star.setFillRule(Qt::WindingFill);
    Fill(p, star.simplified(), QColor(0xff, 0xc8, 0x20), 0.6);
}

// X The Wheel of Fortune: the eight-spoked wheel with T A R O in its rim, among the clouds.
void Wheel(QPainter& p)
{
    Cloud(p, {-44, -76}, 16);
    Cloud(p, {46, -74}, 15);
    Cloud(p, {-44, 76}, 15);
    Cloud(p, {44, 78}, 16);
    const QPointF c(0, 0);
    // rim
    QPainterPath rim;
    rim.addEllipse(c, 52, 52);
    QPainterPath inner;
    inner.addEllipse(c, 40, 40);
    QRadialGradient disc(c, 52);
    disc.setColorAt(0, QColor(0xfb, 0xe6, 0xb0));
    disc.setColorAt(1, QColor(0xf0, 0xc0, 0x70));
    p.setPen(InkPen(1.3));
    p.setBrush(disc);
    p.drawEllipse(c, 40, 40);
    Fill(p, rim.subtracted(inner), QColor(0xe0, 0x84, 0x2a), 1.3);
    // spokes and inner circles
    for (int i = 0; i < 8; ++i)
        Rod(p, Polar(c, 9, i * 45), Polar(c, 40, i * 45), 2.6, QColor(0x8a, 0x4a, 0x1a));
    p.setPen(InkPen(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 24, 24);
    p.setBrush(QColor(0xe0, 0x84, 0x2a));
    p.drawEllipse(c, 9, 9);
    p.setBrush(QColor(0xfb, 0xe6, 0xb0));
    p.drawEllipse(c, 4, 4);
    // letters on the rim
    const std::array<QString, 4> letters{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("R"),
                                         QStringLiteral("O")};
    for (int i = 0; i < 4; ++i) {
        QPainterPath letter =
            TextPath(letters[static_cast<std::size_t>(i)], QStringLiteral("DejaVu Serif"), 10, true);
        const QPointF at = Polar(c, 46, -90 + i * 90);
        letter.translate(at - letter.boundingRect().center());
        Fill(p, letter, QColor(0x3a, 0x1a, 0x08), 0);
    }
    // the serpent falling on the left
    Rod(p, SmoothOpen({{-58, -40}, {-52, -30}, {-58, -18}, {-52, -6}, {-58, 6}, {-54, 16}}), 2.4,
        QColor(0xe8, 0xc8, 0x30));
}

// XI Justice: the upright sword with the balanced scales, between the pillars and the purple veil.
void Justice(QPainter& p)
{
    Fill(p, Polygon({{-40, -84}, {40, -84}, {40, 70}, {-40, 70}}),
         Vertical(-84, 70, QColor(0x7a, 0x3a, 0x9a), QColor(0x4a, 0x1a, 0x6a)), 0);
    const QColor stone(0xb8, 0xb4, 0xac);
    for (int side : {-1, 1}) {
        const double x = side * 48;
        Fill(p, Polygon({{x - 7, -76}, {x + 7, -76}, {x + 7, 70}, {x - 7, 70}}),
             Horizontal(x - 7, x + 7, stone.lighter(115), stone.darker(130)), 1.1);
        Fill(p, Polygon({{x - 10, -84}, {x + 10, -84}, {x + 8, -76}, {x - 8, -76}}), stone, 1.1);
    }
    Fill(p, Polygon({{-62, 70}, {62, 70}, {62, 92}, {-62, 92}}), QColor(0x8a, 0x7a, 0x60), 1.0);
    // the sword, point up
    Fill(p, Polygon({{-4, 34}, {-4, -66}, {0, -78}, {4, -66}, {4, 34}}),
         Horizontal(-4, 4, QColor(0xf4, 0xf6, 0xfa), QColor(0x9a, 0xa0, 0xac)), 1.1);
    Line(p, {0, -70}, {0, 32}, 0.6, QColor(0x80, 0x88, 0x94));
    Rod(p, {-16, 36}, {16, 36}, 3.4, Gold);
    Rod(p, {0, 38}, {0, 54}, 3.6, QColor(0x6a, 0x3a, 0x1a));
    p.setPen(InkPen(1.0));
    p.setBrush(Gold);
    p.drawEllipse(QPointF(0, 58), 4.2, 4.2);
    // scales hanging from a beam across the blade
    Rod(p, {-38, -36}, {38, -36}, 2.4, Gold);
    p.setPen(InkPen(1.0));
    p.setBrush(Gold);
    p.drawEllipse(QPointF(0, -36), 3.5, 3.5);
    for (int side : {-1, 1}) {
        const double x = side * 38;
        Line(p, {x, -36}, {x - 12, 2}, 0.9, Gold.darker(150));
        Line(p, {x, -36}, {x + 12, 2}, 0.9, Gold.darker(150));
        QPainterPath pan;
        pan.moveTo(x - 14, 2);
        pan.lineTo(x + 14, 2);
        pan.quadTo(x + 10, 12, x, 12);
        pan.quadTo(x - 10, 12, x - 14, 2);
        Fill(p, pan, Vertical(2, 12, Gold.lighter(130), Gold.darker(130)), 1.0);
    }
}

// XII The Hanged Man: hanging head down by one foot from a living T-shaped cross, a halo about his head.
void HangedMan(QPainter& p)
{
    const QColor living(0x7a, 0x56, 0x2a);
    Fill(p, Polygon({{-62, 76}, {62, 72}, {62, 92}, {-62, 92}}), QColor(0x5a, 0x8a, 0x3a), 0);
    // the tau cross of living wood with a few leaves
    Rod(p, {0, -70}, {0, 84}, 7.0, living);
    Rod(p, {-48, -74}, {48, -74}, 7.0, living);
    for (const QPointF at : {QPointF(-40, -80), QPointF(-22, -80), QPointF(30, -80), QPointF(44, -79)}) {
        p.setPen(InkPen(0.6));
        p.setBrush(Leaf);
        p.drawEllipse(at, 3.2, 1.8);
    }
    // the rope, and the man hanging head down by his right foot
    Rod(p, {0, -74}, {0, -56}, 1.4, QColor(0xe8, 0xd8, 0xa8));
    const QColor legs(0xc8, 0x30, 0x34);
    const QColor tunic(0x3a, 0x6a, 0xc8);
    // the free leg bent behind the hanging one, making a figure four
    QPainterPath bent(QPointF(3, -18));
    bent.lineTo(17, -34);
    bent.lineTo(3, -46);
    Rod(p, bent, 6.0, legs.darker(120));
    Rod(p, {0, -52}, {0, -16}, 6.5, legs);
    p.setPen(InkPen(0.8));
    p.setBrush(QColor(0xe8, 0xb0, 0x40));
    p.drawEllipse(QPointF(0, -55), 4.2, 3.2);
    // tunic with its belt; the arms folded behind the back show as two wings of cloth
    for (int side : {-1, 1})
        Fill(p, Polygon({{side * 8.0, 0}, {side * 17.0, 14}, {side * 9.0, 27}}), tunic.darker(125), 1.0);
    QPainterPath body;
    body.moveTo(-8, -20);
    body.lineTo(8, -20);
    body.lineTo(11, 30);
    body.lineTo(-11, 30);
    body.closeSubpath();
    Fill(p, body, Horizontal(-11, 11, tunic.lighter(125), tunic.darker(120)), 1.1);
    Line(p, {-9, -6}, {9, -6}, 2.2, Gold);
    // the halo and the calm face, upside down
    DrawGlow(p, {0, 42}, 24, QColor(255, 240, 150, 230));
    p.setPen(InkPen(1.0, QColor(0xc8, 0x90, 0x10)));
    p.setBrush(QColor(0xff, 0xe0, 0x60));
    p.drawEllipse(QPointF(0, 42), 13, 13);
    QPainterPath face;
    face.addEllipse(QPointF(0, 40), 7, 8);
    QPainterPath hair;
    hair.addEllipse(QPointF(0, 46), 7.5, 4.5);
    Fill(p, face, Skin, 0.9);
    Fill(p, hair.subtracted(face), QColor(0xe0, 0xb0, 0x40), 0.8);
    p.setPen(InkPen(0.9));
    p.drawLine(QPointF(-4, 42), QPointF(-1.5, 42));
    p.drawLine(QPointF(1.5, 42), QPointF(4, 42));
}

// XIII Death: the skull before the scythe, the white rose below.
void Death(QPainter& p)
{
    // a pale rising sun between two towers on the horizon
    DrawGlow(p, {0, 66}, 40, QColor(0xff, 0xc0, 0x70, 140));
    for (int side : {-1, 1})
        Fill(
            p,
            Polygon(
                {{side * 40.0 - 6, 72}, {side * 40.0 - 6, 46}, {side * 40.0 + 6, 46}, {side * 40.0 + 6, 72}}),
            QColor(0x3a, 0x38, 0x40), 0.9);
    Fill(p, Polygon({{-62, 72}, {62, 72}, {62, 92}, {-62, 92}}), QColor(0x22, 0x24, 0x2a), 0);
    // the scythe
    Rod(p, {-40, 76}, {34, -74}, 3.4, QColor(0x9a, 0x6a, 0x38));
    QPainterPath blade;
    blade.moveTo(34, -74);
    blade.cubicTo(10, -88, -30, -80, -50, -56);
    blade.cubicTo(-26, -70, 6, -74, 30, -64);
    blade.closeSubpath();
    Fill(p, blade, Vertical(-86, -58, QColor(0xf0, 0xf2, 0xf6), QColor(0x8a, 0x90, 0x9c)), 1.1,
         QColor(0x0a, 0x0a, 0x0c));
    // skull
    const QColor bone(0xf2, 0xec, 0xdc);
    QPainterPath skull;
    skull.moveTo(-22, 2);
    skull.cubicTo(-30, -40, 30, -40, 22, 2);
    skull.cubicTo(20, 10, 14, 12, 12, 16);
    skull.lineTo(12, 26);
    skull.cubicTo(6, 30, -6, 30, -12, 26);
    skull.lineTo(-12, 16);
    skull.cubicTo(-14, 12, -20, 10, -22, 2);
    QRadialGradient g(QPointF(-6, -16), 40);
    g.setColorAt(0, bone);
    g.setColorAt(1, bone.darker(135));
    Fill(p, skull, g, 1.4, QColor(0x0a, 0x0a, 0x0c));
    const QColor hollow(0x1a, 0x16, 0x18);
    for (int side : {-1, 1}) {
        QPainterPath eye;
        eye.addEllipse(QPointF(side * 9, -6), 6.5, 7);
        Fill(p, eye, hollow, 0);
    }
    Fill(p, Polygon({{0, 3}, {4, 12}, {-4, 12}}), hollow, 0);
    for (int i = -2; i <= 2; ++i)
        Line(p, {i * 4.0, 18}, {i * 4.0, 26}, 0.9, QColor(0x3a, 0x34, 0x30));
    Line(p, {-10, 22}, {10, 22}, 0.8, QColor(0x3a, 0x34, 0x30));
    // the white rose
    Rod(p, SmoothOpen({{0, 70}, {2, 56}, {0, 46}}), 1.6, Leaf);
    p.setPen(InkPen(0.6));
    p.setBrush(Leaf);
    p.drawEllipse(QPointF(6, 58), 4, 2);
    DrawRose(p, {0, 42}, 9, QColor(0xfb, 0xfb, 0xf6), QColor(0xf0, 0xd0, 0x50));
}

// XIV Temperance: the winged angel pouring water between two cups, a triangle in a square on the breast.
void Temperance(QPainter& p)
{
    // pool, irises and the path to the crown of light
    Fill(p, Polygon({{-62, 60}, {62, 56}, {62, 92}, {-62, 92}}), QColor(0x6a, 0xa0, 0x4a), 0);
    QPainterPath pool;
    pool.addEllipse(QPointF(-18, 76), 30, 9);
    Fill(p, pool, QColor(0x4a, 0x90, 0xd0), 0.9);
    for (int i = 0; i < 2; ++i) {
        const QPointF at(38 + i * 10, 66 - i * 4);
        Line(p, at + QPointF(0, 12), at, 1.2, Leaf.darker(120));
        Fill(p, Star(at, 3, 4.5, 1.5), QColor(0xf6, 0xd0, 0x30), 0.6);
    }
    // wings raised behind the angel
    AngelWings(p, QColor(0xfc, 0xb0, 0x80), QColor(0xd0, 0x4a, 0x3a), QColor(0x9a, 0x2a, 0x2a));
    // the angel in white
    Person(p, {0, -44}, 110, {QColor(0xf4, 0xf2, 0xee), Skin, QColor(0xe8, 0xb0, 0x40)}, 52, 42);
    DrawGlow(p, {0, -54}, 6, QColor(255, 220, 80, 255));
    // square with a triangle in it
    Fill(p, Polygon({{-6, -26}, {6, -26}, {6, -14}, {-6, -14}}), QColor(0xf4, 0xf2, 0xee), 0.9);
    Fill(p, Polygon({{0, -24}, {5, -16}, {-5, -16}}), QColor(0xf0, 0xb0, 0x20), 0.7);
    // the two cups and the stream between them
    auto cup = [&](QPointF c, double tilt) {
        p.save();
        p.translate(c);
        p.rotate(tilt);
        QPainterPath body;
        body.moveTo(-7, -8);
        body.lineTo(7, -8);
        body.quadTo(6, 4, 1.5, 5);
        body.lineTo(1.5, 9);
        body.lineTo(5, 11);
        body.lineTo(-5, 11);
        body.lineTo(-1.5, 9);
        body.lineTo(-1.5, 5);
        body.quadTo(-6, 4, -7, -8);
        Fill(p, body, Horizontal(-7, 7, Gold.lighter(135), Gold.darker(130)), 1.0);
        p.restore();
    };
    QPainterPath stream = SmoothOpen({{-30, -16}, {-18, -4}, {10, 4}, {28, 20}});
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(4.6, QColor(0x2a, 0x6a, 0xb0)));
    p.drawPath(stream);
    p.setPen(InkPen(2.4, QColor(0xc8, 0xec, 0xff)));
    p.drawPath(stream);
    cup({-34, -22}, 40);
    cup({30, 28}, 0);
}

// XV The Devil: the horned head under an inverted star, bat wings, the pedestal with its chains.
void Devil(QPainter& p)
{
    // inverted pentagram
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(2.6, QColor(0xf4, 0xec, 0xd8)));
    p.drawPath(Star({0, -72}, 5, 13, 5, 180));
    // bat wings
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(side * 10, -30);
        wing.lineTo(side * 58, -62);
        wing.quadTo(side * 52, -40, side * 58, -18);
        wing.quadTo(side * 46, -22, side * 42, -10);
        wing.quadTo(side * 32, -18, side * 26, -4);
        wing.quadTo(side * 20, -14, side * 12, -6);
        wing.closeSubpath();
        Fill(p, wing, Vertical(-62, -4, QColor(0x6a, 0x4a, 0x6e), QColor(0x3a, 0x22, 0x3a)), 1.2,
             QColor(0x0a, 0x04, 0x06));
        for (const QPointF tip : {QPointF(side * 58, -18), QPointF(side * 42, -10), QPointF(side * 26, -4)})
            Line(p, {side * 14.0, -28}, tip, 0.8, QColor(0x1a, 0x0a, 0x14));
    }
    // horns
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(side * 8, -44);
        horn.cubicTo(side * 14, -60, side * 28, -62, side * 34, -74);
        horn.cubicTo(side * 26, -52, side * 18, -46, side * 16, -36);
        horn.closeSubpath();
        Fill(p, horn, Vertical(-74, -36, QColor(0xf0, 0xe4, 0xc8), QColor(0xa8, 0x90, 0x70)), 1.0,
             QColor(0x0a, 0x04, 0x06));
    }
    // goat head
    QPainterPath head;
    head.moveTo(-18, -40);
    head.cubicTo(-12, -50, 12, -50, 18, -40);
    head.cubicTo(20, -20, 10, 0, 0, 8);
    head.cubicTo(-10, 0, -20, -20, -18, -40);
    Fill(p, head, Vertical(-50, 8, QColor(0x9a, 0x5a, 0x3a), QColor(0x5a, 0x2a, 0x1a)), 1.3,
         QColor(0x0a, 0x04, 0x06));
    for (int side : {-1, 1}) {
        Fill(p, Polygon({{side * 14.0, -38}, {side * 30.0, -42}, {side * 18.0, -30}}),
             QColor(0x7a, 0x40, 0x2a), 0.9, QColor(0x0a, 0x04, 0x06));
        DrawGlow(p, {side * 7.0, -28}, 6, QColor(255, 60, 20, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xd0, 0x30));
        p.drawEllipse(QPointF(side * 7.0, -28), 2.6, 1.8);
    }
    Fill(p, Polygon({{-6, 2}, {6, 2}, {2, 22}, {0, 26}, {-2, 22}}), QColor(0x3a, 0x1a, 0x10), 0.8,
         QColor(0x0a, 0x04, 0x06));
    // pedestal with a ring and the chains
    Fill(p, Polygon({{-22, 40}, {22, 40}, {26, 70}, {-26, 70}}),
         Vertical(40, 70, QColor(0x5a, 0x50, 0x50), QColor(0x2a, 0x24, 0x26)), 1.2, QColor(0x0a, 0x04, 0x06));
    p.setPen(InkPen(2.0, QColor(0xb8, 0xb0, 0xa8)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 50), 4, 4);
    for (int side : {-1, 1}) {
        QPainterPath chain =
            SmoothOpen({{side * 4.0, 54}, {side * 18.0, 74}, {side * 40.0, 78}, {side * 50.0, 66}});
        for (int i = 0; i <= 10; ++i) {
            const QPointF at = chain.pointAtPercent(i / 10.0);
            p.setPen(InkPen(1.4, QColor(0xb8, 0xb0, 0xa8)));
            p.drawEllipse(at, 2.2, 1.6);
        }
    }
}

// XVI The Tower: struck by lightning, its crown thrown off, flames from the windows, falling figures.
void Tower(QPainter& p)
{
    Cloud(p, {-36, -80}, 18, QColor(0x8a, 0x88, 0x98));
    Cloud(p, {34, -82}, 16, QColor(0x8a, 0x88, 0x98));
    // the rock
    Fill(p, Polygon({{-62, 92}, {-50, 70}, {-30, 60}, {-20, 56}, {20, 56}, {34, 64}, {54, 74}, {62, 92}}),
         Vertical(56, 92, QColor(0x7a, 0x62, 0x4a), QColor(0x3a, 0x2a, 0x22)), 1.2);
    // the tower
    const QColor stone(0xb8, 0xac, 0x98);
    Fill(p, Polygon({{-18, 58}, {-15, -40}, {15, -40}, {18, 58}}),
         Horizontal(-18, 18, stone.lighter(118), stone.darker(135)), 1.3);
    for (int row = 0; row < 12; ++row) {
        const double y = -32 + row * 8;
        Line(p, {-17, y}, {17, y}, 0.5, stone.darker(160));
    }
    // battlements broken open at the top
    Fill(p,
         Polygon({{-17, -40}, {-17, -48}, {-11, -48}, {-11, -44}, {-5, -44}, {-5, -49}, {1, -46}, {4, -40}}),
         stone, 1.0);
    Fill(p, Polygon({{8, -40}, {10, -47}, {17, -48}, {17, -40}}), stone, 1.0);
    // windows with flames
    for (const QPointF w : {QPointF(-6, -18), QPointF(7, 8), QPointF(-5, 34)}) {
        Fill(p,
             Polygon({w + QPointF(-4, 6), w + QPointF(-4, -3), w + QPointF(0, -7), w + QPointF(4, -3),
                      w + QPointF(4, 6)}),
             QColor(0x2a, 0x1a, 0x14), 0.8);
        Fill(p,
             SmoothClosed({w + QPointF(-3, 5), w + QPointF(-7, -6), w + QPointF(-2, -4), w + QPointF(0, -14),
                           w + QPointF(3, -5), w + QPointF(6, -9), w + QPointF(3, 5)}),
             Vertical(w.y() - 14, w.y() + 5, QColor(0xff, 0xe0, 0x40), QColor(0xf0, 0x50, 0x10)), 0.6);
    }
    // fire out of the top
    Fill(p,
         SmoothClosed({{-16, -42},
                       {-22, -56},
                       {-12, -52},
                       {-8, -68},
                       {-2, -54},
                       {4, -62},
                       {8, -50},
                       {16, -58},
                       {16, -42}}),
         Vertical(-68, -42, QColor(0xff, 0xe8, 0x60), QColor(0xf0, 0x48, 0x10)), 0.8);
    // the lightning bolt
    const QPainterPath bolt =
        Polygon({{56, -88}, {30, -64}, {40, -62}, {12, -40}, {24, -50}, {16, -52}, {44, -72}, {34, -74}});
    DrawGlow(p, {30, -62}, 32, QColor(255, 250, 200, 150));
    Fill(p, bolt, QColor(0xff, 0xf4, 0x9a), 1.0, QColor(0x6a, 0x4a, 0x10));
    // the crown thrown off
    p.save();
    p.translate(-34, -58);
    p.rotate(-32);
    Fill(p, Polygon({{-10, 6}, {-10, -4}, {-5, 1}, {0, -7}, {5, 1}, {10, -4}, {10, 6}}),
         Vertical(-7, 6, Gold.lighter(130), Gold.darker(120)), 1.0);
    p.restore();
    // falling figures
    auto faller = [&](QPointF at, double turn, const QColor& coat) {
        p.save();
        p.translate(at);
        p.rotate(turn);
        Rod(p, {-3, -10}, {-6, -18}, 2.4, QColor(0x3a, 0x4a, 0x8a));
        Rod(p, {3, -10}, {6, -18}, 2.4, QColor(0x3a, 0x4a, 0x8a));
        QPainterPath body;
        body.addRoundedRect(QRectF(-5, -11, 10, 14), 3, 3);
        Fill(p, body, coat, 0.9);
        Rod(p, {-4, 0}, {-11, 4}, 2.2, coat);
        Rod(p, {4, 0}, {11, 4}, 2.2, coat);
        p.setPen(InkPen(0.8));
        p.setBrush(Skin);
        p.drawEllipse(QPointF(0, 7), 3.6, 3.6);
        p.restore();
    };
    faller({-40, 2}, 20, QColor(0xc8, 0x30, 0x30));
    faller({40, 28}, -25, QColor(0x3a, 0x7a, 0xc8));
    // falling flames of light
    Rng rng(16);
    for (int i = 0; i < 10; ++i) {
        const QPointF at(rng.Range(-54, 54), rng.Range(-30, 50));
        if (std::abs(at.x()) < 24)
            continue;
        Fill(p,
             SmoothClosed({at + QPointF(0, -4), at + QPointF(2, 1), at + QPointF(0, 3), at + QPointF(-2, 1)}),
             QColor(0xff, 0xd8, 0x50), 0.5);
    }
}

// XVII The Star: the great eight-pointed star among seven smaller ones; below, the kneeling woman pours
// one jug into the pool and the other onto the land.
void StarCard(QPainter& p)
{
    // land on the left, the pool on the right
    Fill(p, Polygon({{-62, 44}, {-36, 36}, {-6, 40}, {20, 34}, {62, 38}, {62, 92}, {-62, 92}}),
         Vertical(34, 92, QColor(0x5a, 0x8a, 0x4a), QColor(0x3a, 0x62, 0x3a)), 0);
    QPainterPath pool;
    pool.addEllipse(QPointF(34, 74), 44, 20);
    Fill(p, pool, Vertical(54, 94, QColor(0x6a, 0xb0, 0xe8), QColor(0x2a, 0x60, 0xa8)), 1.0);
    for (int i = 0; i < 2; ++i) {
        p.setPen(InkPen(0.8, QColor(0xd8, 0xf0, 0xff)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(40, 78), 8.0 + i * 9, 2.6 + i * 2.6);
    }
    // the great star and its glow
    const QPointF great(0, -58);
    DrawGlow(p, great, 40, QColor(255, 240, 160, 150));
    Fill(p, Star(great, 8, 25, 9), QColor(0xff, 0xe6, 0x50), 1.2, QColor(0x8a, 0x60, 0x10));
    Fill(p, Star(great, 8, 12, 4.5, 22.5), QColor(0xff, 0xfa, 0xd8), 0);
    // seven smaller stars about it
    const std::array<QPointF, 7> small{QPointF(-46, -80), QPointF(-48, -52), QPointF(-40, -26),
                                       QPointF(0, -22),   QPointF(40, -26),  QPointF(48, -52),
                                       QPointF(46, -80)};
    for (const QPointF& at : small)
        Fill(p, Star(at, 8, 6.5, 2.5), QColor(0xfb, 0xfb, 0xf6), 0.7, QColor(0x40, 0x50, 0x80));
    // a jug, its mouth at (0, -10) before it is turned by `tilt`
    auto jug = [&](QPointF at, double tilt) {
        p.save();
        p.translate(at);
        p.rotate(tilt);
        QPainterPath body;
        body.moveTo(-3, -10);
        body.lineTo(3, -10);
        body.lineTo(3, -6);
        body.cubicTo(10, -4, 10, 10, 0, 10);
        body.cubicTo(-10, 10, -10, -4, -3, -6);
        body.closeSubpath();
        Fill(p, body, Horizontal(-8, 8, QColor(0xe0, 0x8a, 0x4a), QColor(0x9a, 0x4a, 0x22)), 1.0);
        p.setPen(InkPen(0.9));
        p.setBrush(QColor(0xe8, 0x9a, 0x5a));
        p.drawEllipse(QPointF(0, -10), 4.5, 1.6);
        p.restore();
    };
    auto stream = [&](const std::vector<QPointF>& points) {
        const QPainterPath path = SmoothOpen(points);
        p.setBrush(Qt::NoBrush);
        p.setPen(InkPen(3.2, QColor(0x2a, 0x6a, 0xb0)));
        p.drawPath(path);
        p.setPen(InkPen(1.6, QColor(0xd8, 0xf4, 0xff)));
        p.drawPath(path);
    };
    // the woman, kneeling on her left knee on the land, her right foot at the water's edge
    const QColor skin = Skin, hair(0xf0, 0xc0, 0x50);
    const QColor shift(0xe4, 0xee, 0xfa);
    const QPointF head(-4, -4);
    Fill(p, SmoothClosed({{-12, -8}, {-4, -14}, {4, -8}, {8, 14}, {-4, 18}, {-16, 14}}), hair, 0.9);
    Rod(p, SmoothOpen({{-8, 36}, {-16, 58}, {-34, 60}}), 7.0, skin);
    Rod(p, SmoothOpen({{0, 38}, {16, 40}, {20, 62}}), 7.0, skin);
    p.setPen(InkPen(0.8));
    p.setBrush(skin);
    p.drawEllipse(QPointF(23, 63), 5, 2.6);
    Fill(
        p,
        SmoothClosed({{-9, 6}, {0, 4}, {9, 6}, {10, 22}, {14, 38}, {2, 44}, {-12, 44}, {-16, 38}, {-10, 22}}),
        Horizontal(-16, 14, shift, QColor(0xa8, 0xbc, 0xd8)), 1.0);
    // one arm pours onto the land, the other into the pool
    Rod(p, SmoothOpen({{-8, 8}, {-20, 18}, {-28, 28}}), 4.2, skin);
    Rod(p, SmoothOpen({{8, 8}, {20, 18}, {28, 28}}), 4.2, skin);
    stream({{-40, 36}, {-44, 42}, {-46, 56}});
    stream({{40, 36}, {44, 44}, {46, 68}});
    jug({-32, 34}, -120);
    jug({32, 34}, 120);
    p.setPen(InkPen(0.8));
    p.setBrush(skin);
    p.drawEllipse(QPointF(-28, 28), 3.2, 3.2);
    p.drawEllipse(QPointF(28, 28), 3.2, 3.2);
    p.setPen(InkPen(0.9));
    p.setBrush(skin);
    p.drawEllipse(head, 6.5, 7);
    Fill(p, SmoothClosed({{-7, -6}, {-2, -12}, {6, -8}, {2, -8}, {-4, -5}}).translated(head), hair, 0.8);
}

// XVIII The Moon: the moon dropping dew between two towers, the path from the pool with its crayfish.
void Moon(QPainter& p)
{
    // land, path and pool
    Fill(p, Polygon({{-62, 10}, {62, 10}, {62, 92}, {-62, 92}}),
         Vertical(10, 92, QColor(0x5a, 0x7a, 0x5a), QColor(0x3a, 0x5a, 0x4a)), 0);
    Fill(p, Polygon({{-20, 10}, {20, 10}, {20, 14}, {-20, 14}}), QColor(0x6a, 0x7a, 0x9a), 0);
    QPainterPath path;
    path.moveTo(-2, 10);
    path.cubicTo(12, 24, -18, 36, 6, 52);
    path.cubicTo(22, 62, -10, 66, -10, 74);
    path.lineTo(10, 74);
    path.cubicTo(10, 66, 36, 62, 18, 50);
    path.cubicTo(0, 36, 18, 24, 2, 10);
    path.closeSubpath();
    Fill(p, path, QColor(0xe0, 0xc8, 0x90), 0.8);
    QPainterPath pool;
    pool.addEllipse(QPointF(0, 84), 46, 10);
    Fill(p, pool, QColor(0x3a, 0x6a, 0xb0), 1.0);
    // crayfish rising from the pool
    const QColor shell(0xd8, 0x40, 0x30);
    QPainterPath cray;
    cray.addEllipse(QPointF(0, 80), 4, 6);
    Fill(p, cray, shell, 0.8);
    for (int side : {-1, 1}) {
        Rod(p, SmoothOpen({{side * 3.0, 76}, {side * 8.0, 72}, {side * 8.0, 66}}), 1.2, shell);
        p.setPen(InkPen(0.7));
        p.setBrush(shell);
        p.drawEllipse(QPointF(side * 8.0, 64), 2.4, 3.2);
    }
    // the dog and the wolf howling
    auto hound = [&](double x, int facing, const QColor& coat) {
        // sitting, head thrown back, muzzle raised to the moon
        const std::vector<QPointF> outline{{-9, 0},  {-11, -6}, {-8, -12}, {-3, -16}, {-2, -23}, {-1, -26},
                                           {0, -29}, {2, -27},  {5, -29},  {9, -33},  {10, -31}, {6, -23},
                                           {4, -16}, {5, -8},   {4, 0},    {1, 0},    {0, -6},   {-2, 0}};
        std::vector<QPointF> placed;
        for (const QPointF& pt : outline)
            placed.emplace_back(x + facing * pt.x(), 44 + pt.y());
        Fill(p, Polygon(placed), coat, 0.9);
    };
    hound(-32, 1, QColor(0xe8, 0xd0, 0x9a));
    hound(32, -1, QColor(0x8a, 0x84, 0x80));
    // the two towers
    const QColor stone(0xc0, 0xb8, 0xa8);
    for (int side : {-1, 1}) {
        const double x = side * 46;
        Fill(p, Polygon({{x - 9, 46}, {x - 8, -24}, {x + 8, -24}, {x + 9, 46}}),
             Horizontal(x - 9, x + 9, stone.lighter(112), stone.darker(140)), 1.1);
        Fill(p,
             Polygon({{x - 10, -24},
                      {x - 10, -32},
                      {x - 6, -32},
                      {x - 6, -28},
                      {x - 2, -28},
                      {x - 2, -32},
                      {x + 2, -32},
                      {x + 2, -28},
                      {x + 6, -28},
                      {x + 6, -32},
                      {x + 10, -32},
                      {x + 10, -24}}),
             stone, 1.0);
        Fill(p, Polygon({{x - 2, -8}, {x + 2, -8}, {x + 2, 0}, {x - 2, 0}}), QColor(0xff, 0xd8, 0x70), 0.7);
    }
    // the moon: a crescent cradling a pale full disc, with rays and falling dew
    const QPointF c(0, -58);
    Rays(p, c, 19, 28, 24, QColor(0xf6, 0xe2, 0x80), 4);
    p.setPen(InkPen(1.0, QColor(0x8a, 0x7a, 0x3a)));
    p.setBrush(QColor(0xf2, 0xe8, 0xb8));
    p.drawEllipse(c, 18, 18);
    QPainterPath disc;
    disc.addEllipse(c, 18, 18);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(7, -2), 15, 16);
    Fill(p, disc.subtracted(bite), QColor(0xff, 0xd8, 0x40), 0);
    Fill(p, Polygon({{4, -62}, {1, -56}, {4, -55}}), QColor(0x8a, 0x7a, 0x3a), 0);
    p.setPen(InkPen(0.9, QColor(0x8a, 0x7a, 0x3a)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, -66, 8, 5), 0, 180 * 16);
    for (int i = 0; i < 5; ++i) {
        const QPointF at(-24 + i * 12, -24 + (i % 2) * 8);
        Fill(p,
             SmoothClosed({at + QPointF(0, -4), at + QPointF(2, 1), at + QPointF(0, 3), at + QPointF(-2, 1)}),
             QColor(0xff, 0xe8, 0x80), 0.5);
    }
}

// XIX The Sun: the great rayed sun with its smiling face over the garden wall and its sunflowers; before
// the wall the naked child rides the white horse, the red banner streaming behind.
void Sun(QPainter& p)
{
    Fill(p, Polygon({{-62, 24}, {62, 24}, {62, 92}, {-62, 92}}), QColor(0x7a, 0xb0, 0x3a), 0);
    // the wall
    Fill(p, Polygon({{-62, 2}, {62, 2}, {62, 28}, {-62, 28}}), QColor(0xb8, 0xa4, 0x88), 1.0);
    for (int row = 0; row < 3; ++row) {
        const double y = 2 + row * 8.7;
        Line(p, {-62, y}, {62, y}, 0.6, QColor(0x6a, 0x5a, 0x48));
        for (int i = 0; i < 7; ++i) {
            const double x = -60 + i * 20 + (row % 2) * 10;
            Line(p, {x, y}, {x, y + 8.7}, 0.6, QColor(0x6a, 0x5a, 0x48));
        }
    }
    // sunflowers looking over it
    for (const double x : {-18.0, 16.0, 36.0, 54.0}) {
        const QPointF at(x, x > 30 && x < 40 ? -5 : -8);
        Line(p, at, at + QPointF(0, 12), 1.6, Leaf.darker(120));
        Fill(p, Star(at, 12, 7.5, 4.2, 15), QColor(0xff, 0xd0, 0x20), 0.6);
        p.setPen(InkPen(0.6));
        p.setBrush(QColor(0x6a, 0x3a, 0x10));
        p.drawEllipse(at, 3.4, 3.4);
    }
    // the white horse walking to the right
    const QColor white(0xfa, 0xf8, 0xf2), grey(0xc8, 0xc6, 0xc0);
    Rod(p, SmoothOpen({{-26, 40}, {-34, 52}, {-36, 68}}), 4.0, grey);
    for (const double x : {-18.0, 16.0})
        Rod(p, {x, 50}, {x + 3, 82}, 4.6, grey);
    QPainterPath horse;
    horse.moveTo(-30, 44);
    horse.cubicTo(-30, 30, -10, 30, 12, 32);
    horse.cubicTo(20, 26, 26, 14, 34, 10);
    horse.cubicTo(40, 8, 46, 16, 52, 26);
    horse.cubicTo(54, 30, 50, 34, 46, 30);
    horse.cubicTo(42, 26, 38, 28, 34, 34);
    horse.cubicTo(30, 40, 28, 54, 18, 56);
    horse.lineTo(-18, 56);
    horse.cubicTo(-26, 56, -30, 52, -30, 44);
    Fill(p, horse, Vertical(10, 56, white, grey), 1.2);
    for (const double x : {-24.0, 22.0})
        Rod(p, {x, 50}, {x - 2, 84}, 4.8, white);
    p.setPen(InkPen(0.7));
    p.setBrush(QColor(0x8a, 0x80, 0x78));
    for (const QPointF hoof : {QPointF(-15, 83), QPointF(19, 83), QPointF(-26, 85), QPointF(20, 85)})
        p.drawEllipse(hoof, 3.2, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(41, 16), 1.3, 1.3);
    Fill(p, Polygon({{30, 10}, {36, 4}, {35, 12}}), white, 0.9);
    Rod(p, SmoothOpen({{34, 12}, {26, 18}, {20, 28}}), 2.0, QColor(0xe8, 0xb0, 0x40));
    // the child astride, arms wide, a wreath in the hair and the red banner on its staff
    const QPointF head(-2, 2);
    Rod(p, SmoothOpen({{-6, 34}, {0, 40}, {2, 50}}), 4.4, Skin);
    Rod(p, {-8, 14}, {-26, 0}, 3.6, Skin);
    Rod(p, {4, 14}, {20, 4}, 3.6, Skin);
    QPainterPath torso;
    torso.addRoundedRect(QRectF(-9, 8, 14, 28), 6, 6);
    Fill(p, torso, Skin, 1.0);
    p.setPen(InkPen(0.9));
    p.setBrush(QColor(0xf0, 0xc8, 0x60));
    p.drawEllipse(head + QPointF(0, -1), 7, 6.8);
    p.setBrush(Skin);
    p.drawEllipse(head + QPointF(0.5, 1), 5.6, 5.8);
    for (int i = 0; i < 4; ++i)
        DrawRose(p, head + QPointF(-6 + i * 4, -6 + (i % 2) * 0.8), 1.8, QColor(0xf0, 0x80, 0x20),
                 QColor(0xff, 0xe0, 0x40));
    Rod(p, {-26, 6}, {-30, -24}, 1.6, Wood);
    QPainterPath banner;
    banner.moveTo(-30, -22);
    banner.cubicTo(-40, -26, -48, -16, -60, -18);
    banner.cubicTo(-56, -8, -50, 2, -58, 10);
    banner.cubicTo(-46, 8, -40, 0, -29, -4);
    banner.closeSubpath();
    Fill(p, banner, Vertical(-26, 10, QColor(0xe8, 0x34, 0x2a), QColor(0xa8, 0x18, 0x18)), 1.0);
    // the sun itself, drawn about (0, -34) at full size and set small above the wall
    p.save();
    p.translate(0, -56);
    p.scale(0.62, 0.62);
    p.translate(0, 34);
    // straight and wavy rays
    const QPointF c(0, -34);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5 - 90;
        if (i % 2 == 0) {
            Fill(p, Polygon({Polar(c, 28, a - 7), Polar(c, 54, a), Polar(c, 28, a + 7)}),
                 QColor(0xff, 0xee, 0x7a), 0.9, QColor(0xb0, 0x60, 0x10));
        } else {
            // a wavy flame: a tapering ribbon swinging one and a half times from side to side
            std::vector<QPointF> left, right;
            for (int k = 0; k <= 12; ++k) {
                const double t = k / 12.0;
                const double r = 27 + t * 24;
                const double swing = 3.2 * std::sin(t * 3 * Pi);
                const double half = 2.6 * (1 - t) + 0.3;
                const QPointF mid = Polar(c, r, a) + Polar({0, 0}, swing, a + 90);
                left.push_back(mid + Polar({0, 0}, half, a + 90));
                right.push_back(mid - Polar({0, 0}, half, a + 90));
            }
            QPainterPath flame = SmoothOpen(left);
            flame.connectPath(SmoothOpen(std::vector<QPointF>(right.rbegin(), right.rend())));
            flame.closeSubpath();
            Fill(p, flame, QColor(0xff, 0xa8, 0x20), 0.8, QColor(0xb0, 0x60, 0x10));
        }
    }
    // the face of the sun
    QRadialGradient disc(c + QPointF(-6, -8), 36);
    disc.setColorAt(0, QColor(0xff, 0xfa, 0xd0));
    disc.setColorAt(1, QColor(0xff, 0xb8, 0x20));
    p.setPen(InkPen(1.4, QColor(0xb0, 0x60, 0x10)));
    p.setBrush(disc);
    p.drawEllipse(c, 28, 28);
    const QColor feature(0x9a, 0x4a, 0x10);
    for (int side : {-1, 1}) {
        p.setPen(InkPen(1.4, feature));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(side * 10 - 5, -42, 10, 6), 20 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(feature);
        p.drawEllipse(QPointF(side * 10, -36), 2, 2);
        DrawGlow(p, {side * 16.0, -26}, 6, QColor(0xff, 0x70, 0x40, 140));
    }
    QPainterPath smile;
    smile.moveTo(-10, -22);
    smile.quadTo(0, -14, 10, -22);
    p.setPen(InkPen(1.5, feature));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    Line(p, {0, -34}, {-2, -28}, 1.2, feature);
    p.restore();
}

// XX Judgment: the winged angel above the clouds blowing the trumpet with its cross banner; below, the
// dead rising from their coffins, arms raised.
void Judgment(QPainter& p)
{
    // sea and snowy mountains
    Fill(p, Polygon({{-62, 30}, {-40, 8}, {-22, 26}, {20, 0}, {44, 24}, {62, 14}, {62, 40}, {-62, 40}}),
         Vertical(0, 40, QColor(0xf8, 0xfa, 0xff), QColor(0xa8, 0xb8, 0xd0)), 1.0);
    Fill(p, Polygon({{-62, 38}, {62, 38}, {62, 92}, {-62, 92}}),
         Vertical(38, 92, QColor(0x6a, 0x8a, 0xb8), QColor(0x3a, 0x5a, 0x88)), 0);
    // the dead rising from their coffins, arms raised
    const std::array<double, 3> xs{-36, 0, 36};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double x = xs[i];
        const double y = (i == 1) ? 62 : 54;
        Person(p, {x, y - 16}, 42,
               {QColor(0xc8, 0xcc, 0xd4), QColor(0xd8, 0xd0, 0xc8), QColor(0x6a, 0x5a, 0x4a)}, 150, 150,
               false);
        Fill(p, Polygon({{x - 14, y + 4}, {x + 14, y + 4}, {x + 12, y + 14}, {x - 12, y + 14}}),
             Vertical(y + 4, y + 14, QColor(0x9a, 0x6a, 0x3a), QColor(0x5a, 0x3a, 0x1a)), 1.0);
    }
    // the angel above the clouds, wings spread, blowing the trumpet
    p.save();
    p.translate(0, -22);
    p.scale(0.8, 0.8);
    AngelWings(p, QColor(0xfc, 0xd0, 0x98), QColor(0xc8, 0x4a, 0x40), QColor(0x8a, 0x2a, 0x2a));
    p.restore();
    const QPointF head(-4, -64);
    const double height = 74;
    const Figure angel{QColor(0x5a, 0x8a, 0xd8), Skin, QColor(0xf0, 0xc0, 0x50)};
    p.save();
    p.setClipRect(QRectF(-62, -92, 124, 64));
    Person(p, head, height, angel, std::nullopt, std::nullopt);
    p.restore();
    Cloud(p, {-36, -32}, 22);
    Cloud(p, {34, -30}, 22);
    Cloud(p, {-2, -28}, 24);
    const QPointF mouth(0, -60), bell(34, -22);
    Rod(p, mouth, bell, 3.2, Gold);
    p.save();
    p.translate(bell);
    p.rotate(std::atan2(bell.y() - mouth.y(), bell.x() - mouth.x()) * 180 / Pi);
    QPainterPath cone;
    cone.moveTo(-2, -2.2);
    cone.lineTo(11, -8);
    cone.lineTo(11, 8);
    cone.lineTo(-2, 2.2);
    cone.closeSubpath();
    Fill(p, cone, Vertical(-8, 8, Gold.lighter(130), Gold.darker(120)), 1.1);
    p.restore();
    Arm(p, {Shoulder(head, height, -1), {-6, -44}, mouth + (bell - mouth) * 0.2}, height, angel);
    Arm(p, {Shoulder(head, height, 1), {12, -46}, mouth + (bell - mouth) * 0.55}, height, angel);
    // banner hanging from the trumpet
    const QPointF a = mouth + (bell - mouth) * 0.35, b = mouth + (bell - mouth) * 0.75;
    QPainterPath banner;
    banner.moveTo(a);
    banner.lineTo(b);
    banner.lineTo(b + QPointF(-2, 24));
    banner.lineTo(a + QPointF(-2, 24));
    banner.closeSubpath();
    Fill(p, banner, QColor(0xfa, 0xfa, 0xf6), 1.0);
    const QPointF mid = (a + b) / 2 + QPointF(-1, 12);
    Line(p, mid + QPointF(0, -9), mid + QPointF(0, 9), 3.0, QColor(0xd0, 0x20, 0x28));
    Line(p, mid + QPointF(-9, 0), mid + QPointF(9, 0), 3.0, QColor(0xd0, 0x20, 0x28));
}

// XXI The World: the dancer with two wands inside the oval wreath tied with red ribbons, the four
// living creatures in the corners.
void World(QPainter& p)
{
    // the four creatures on their clouds
    struct Creature {
        QPointF at;
        QColor face;
        QColor crown;
    };
    const std::array<Creature, 4> creatures{
        Creature{{-46, -74}, Skin, QColor(0xf0, 0xc0, 0x40)},
        Creature{{46, -74}, QColor(0x8a, 0x6a, 0x4a), QColor(0x5a, 0x40, 0x2a)},
        Creature{{-46, 74}, QColor(0xa8, 0x7a, 0x4a), QColor(0xf0, 0xf0, 0xe6)},
        Creature{{46, 74}, QColor(0xe8, 0xb0, 0x50), QColor(0xc0, 0x70, 0x20)}};
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        const Creature& c = creatures[i];
        Cloud(p, c.at + QPointF(0, 6), 12);
        p.setPen(InkPen(0.8));
        if (i == 3) { // lion: mane about the face
            p.setBrush(c.crown);
            p.drawPath(Star(c.at, 10, 8.5, 6.5));
        } else if (i == 0) { // angel: golden hair
            p.setBrush(c.crown);
            p.drawEllipse(c.at + QPointF(0, -1), 7.5, 7.5);
        }
        if (i == 2) { // bull: horns
            p.setBrush(Qt::NoBrush);
            p.setPen(InkPen(2.2, c.crown));
            p.drawArc(QRectF(c.at.x() - 9, c.at.y() - 10, 18, 12), 0, 180 * 16);
            p.setPen(InkPen(0.8));
        }
        p.setBrush(c.face);
        p.drawEllipse(c.at, 5.5, 6);
        if (i == 1) // eagle: beak
            Fill(p, Polygon({c.at + QPointF(-2, 1), c.at + QPointF(2, 1), c.at + QPointF(0, 6)}),
                 QColor(0xf0, 0xc0, 0x30), 0.6);
    }
    // the wreath
    const QPointF c(0, 0);
    const double rx = 38, ry = 62;
    QPainterPath oval;
    oval.addEllipse(c, rx, ry);
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(3.0, QColor(0x3a, 0x5a, 0x2a)));
    p.drawPath(oval);
    for (int i = 0; i < 40; ++i) {
        const double t = 2 * Pi * i / 40.0;
        const QPointF at(rx * std::cos(t), ry * std::sin(t));
        const double tangent = std::atan2(ry * std::cos(t), -rx * std::sin(t)) * 180 / Pi;
        for (int side : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate(tangent + side * 35);
            p.setPen(InkPen(0.5, QColor(0x1a, 0x3a, 0x1a)));
            p.setBrush(i % 2 ? QColor(0x5a, 0xa0, 0x4a) : QColor(0x3a, 0x80, 0x3a));
            p.drawEllipse(QPointF(4, 0), 4.5, 1.9);
            p.restore();
        }
    }
    // red ribbons tied in figure eights at top and bottom
    for (int side : {-1, 1}) {
        const QPainterPath tie = Lemniscate({0, side * ry}, 18);
        p.setBrush(QColor(0xd0, 0x20, 0x30));
        p.setPen(InkPen(0.8));
        p.drawPath(tie);
    }
    // the dancer
    DrawGlow(p, {0, -4}, 34, QColor(255, 240, 255, 90));
    const QColor sash(0x7a, 0x3a, 0xb0);
    // legs: one straight, one crossed behind
    Rod(p, {2, 14}, {0, 44}, 4.0, Skin);
    Rod(p, SmoothOpen({{-2, 14}, {-8, 30}, {4, 36}}), 3.6, Skin);
    // body and flowing sash
    QPainterPath torso;
    torso.moveTo(-6, -22);
    torso.lineTo(6, -22);
    torso.lineTo(7, 16);
    torso.lineTo(-7, 16);
    torso.closeSubpath();
    Fill(p, torso, Skin, 0.9);
    QPainterPath scarf;
    scarf.moveTo(-10, -18);
    scarf.cubicTo(10, -20, 14, 0, 6, 20);
    scarf.cubicTo(-2, 30, -10, 20, -14, 28);
    scarf.cubicTo(-14, 10, 4, 6, -10, -18);
    Fill(p, scarf, Vertical(-20, 30, sash.lighter(130), sash.darker(120)), 0.9);
    // arms and the two wands
    Rod(p, {-5, -19}, {-18, -8}, 2.8, Skin);
    Rod(p, {5, -19}, {18, -30}, 2.8, Skin);
    Rod(p, {-18, -18}, {-18, 4}, 2.0, QColor(0xfa, 0xf6, 0xe8));
    Rod(p, {18, -40}, {18, -18}, 2.0, QColor(0xfa, 0xf6, 0xe8));
    p.setPen(InkPen(0.9));
    p.setBrush(QColor(0xb0, 0x70, 0x30));
    p.drawEllipse(QPointF(0, -30), 6.2, 6.4);
    p.setBrush(Skin);
    p.drawEllipse(QPointF(0.6, -29), 4.8, 5.4);
}

struct CardFace {
    const char* name;
    QColor skyTop;
    QColor skyBottom;
    QColor frame;
    void (*emblem)(QPainter&);
};

const std::array<CardFace, CardCount> Faces{{
    {"Magician", QColor(0xfa, 0xdc, 0x6a), QColor(0xee, 0xa8, 0x3a), QColor(0x8b, 0x1e, 0x1e), Magician},
    {"Priestess", QColor(0x34, 0x4c, 0x8c), QColor(0x16, 0x22, 0x48), QColor(0x1d, 0x2a, 0x5c), Priestess},
    {"Empress", QColor(0xb4, 0xdc, 0x80), QColor(0x5a, 0x96, 0x42), QColor(0x2f, 0x5e, 0x2a), Empress},
    {"Emperor", QColor(0xf4, 0x9a, 0x4a), QColor(0xd0, 0x50, 0x28), QColor(0x6e, 0x1b, 0x12), Emperor},
    {"Hierophant", QColor(0xcf, 0xc8, 0xbc), QColor(0x8a, 0x80, 0x76), QColor(0x6b, 0x1f, 0x2b), Hierophant},
    {"Lovers", QColor(0x8c, 0xcc, 0xf0), QColor(0xf4, 0xe8, 0xb0), QColor(0xb5, 0x56, 0x2a), Lovers},
    {"Chariot", QColor(0x7a, 0xb4, 0xe4), QColor(0xc8, 0xe0, 0xf0), QColor(0x2a, 0x3f, 0x66), Chariot},
    {"Strength", QColor(0xfa, 0xe8, 0x9a), QColor(0xf0, 0xc0, 0x5a), QColor(0xa0, 0x52, 0x1c), Strength},
    {"Hermit", QColor(0x14, 0x1c, 0x34), QColor(0x3a, 0x4a, 0x68), QColor(0x2e, 0x3b, 0x52), Hermit},
    {"Wheel", QColor(0x4c, 0x8c, 0xc8), QColor(0x9c, 0xc8, 0xe8), QColor(0x7c, 0x4a, 0x1a), Wheel},
    {"Justice", QColor(0xc0, 0x34, 0x30), QColor(0x78, 0x18, 0x18), QColor(0x5a, 0x12, 0x12), Justice},
    {"Hanged Man", QColor(0xe4, 0xee, 0xd4), QColor(0xa4, 0xc4, 0x98), QColor(0x3b, 0x6b, 0x3b), HangedMan},
    {"Death", QColor(0x1e, 0x1e, 0x24), QColor(0x5a, 0x5a, 0x64), QColor(0x18, 0x18, 0x1c), Death},
    {"Temperance", QColor(0xcc, 0xea, 0xf6), QColor(0x86, 0xc2, 0xdc), QColor(0x2b, 0x6a, 0x8a), Temperance},
    {"Devil", QColor(0x14, 0x06, 0x08), QColor(0x5a, 0x12, 0x10), QColor(0x5c, 0x0b, 0x0b), Devil},
    {"Tower", QColor(0x22, 0x22, 0x32), QColor(0x5a, 0x52, 0x6e), QColor(0x3a, 0x2a, 0x2a), Tower},
    {"Star", QColor(0x0c, 0x18, 0x40), QColor(0x2c, 0x5a, 0x9a), QColor(0x1a, 0x2f, 0x5f), StarCard},
    {"Moon", QColor(0x16, 0x2c, 0x44), QColor(0x3a, 0x5e, 0x6a), QColor(0x17, 0x30, 0x42), Moon},
    {"Sun", QColor(0xff, 0xe0, 0x60), QColor(0xf8, 0x9a, 0x2a), QColor(0xb0, 0x45, 0x1a), Sun},
    {"Judgment", QColor(0x8a, 0xa8, 0xcc), QColor(0xdc, 0xe4, 0xee), QColor(0x4a, 0x5b, 0x78), Judgment},
    {"World", QColor(0x5e, 0x3e, 0x96), QColor(0x2a, 0x1c, 0x5a), QColor(0x3a, 0x24, 0x66), World},
}};

const CardFace& Face(int position)
{
    return Faces.at(static_cast<std::size_t>(position - 1));
}

// Centres `text` on x, its baseline on y, shrinking it to fit `maxWidth`.
void Lettering(QPainter& p, const QString& text, double pixelSize, double x, double y, double maxWidth,
               const QColor& colour)
{
    QPainterPath path = TextPath(text, QStringLiteral("DejaVu Serif"), pixelSize, true);
    const double width = path.boundingRect().width();
    if (width > maxWidth)
        path = TextPath(text, QStringLiteral("DejaVu Serif"), pixelSize * maxWidth / width, true);
    path.translate(x - path.boundingRect().center().x(), y);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

} // namespace

QString CardName(int position)
{
    return QString::fromLatin1(Face(position).name);
}

QString RomanNumeral(int number)
{
    static const std::array<std::pair<int, const char*>, 6> digits{
        {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}, {0, ""}}};
    QString result;
    for (const auto& [value, letters] : digits) {
        if (value == 0)
            break;
        while (number >= value) {
            result += QLatin1String(letters);
            number -= value;
        }
    }
    return result;
}

QImage DrawCard(int position, int density)
{
    const CardFace& face = Face(position);
    QImage image(CardWidth * density, CardHeight * density, QImage::Format_RGB32);
    image.fill(Paper);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The same drawing in finer pixels: every coordinate below is the 1x picture's.
    if (density != 1)
        p.scale(density, density);

    // the card's edge and its double frame
    const QColor ink = face.frame.darker(125);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.0));
    p.drawRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1));
    p.setPen(QPen(face.frame, 2.0));
    p.drawRect(QRectF(4, 4, CardWidth - 8, CardHeight - 8));

    const QRectF field(9, 32, 124, 184);
    p.fillRect(field, Vertical(field.top(), field.bottom(), face.skyTop, face.skyBottom));
    p.save();
    p.setClipRect(field);
    p.translate(field.center());
    face.emblem(p);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(face.frame, 2.0));
    p.drawRect(field);
    p.setPen(QPen(Mix(face.frame, Paper, 0.5), 1.0));
    p.drawRect(field.adjusted(2.5, 2.5, -2.5, -2.5));

    // numeral above, name below, each between two small diamonds
    Lettering(p, RomanNumeral(position), 16, CardWidth / 2.0, 24.5, 80, ink);
    Lettering(p, CardName(position), 14.5, CardWidth / 2.0, 235, 96, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(face.frame);
    for (const double x : {15.0, CardWidth - 15.0}) {
        p.drawPath(Star({x, 18.5}, 4, 4, 1.6));
        p.drawPath(Star({x, 231}, 4, 4, 1.6));
    }
    return image;
}

} // namespace artgen
