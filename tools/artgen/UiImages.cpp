#include "UiImages.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace artgen
{
namespace
{

using Entry = std::pair<QRgb, std::int64_t>; // a colour and how many pixels have it

int Channel(QRgb c, int channel)
{
    switch (channel) {
    case 0:
        return qRed(c);
    case 1:
        return qGreen(c);
    case 2:
        return qBlue(c);
    default:
        return qAlpha(c);
    }
}

QRgb Average(const std::vector<Entry>& entries)
{
    std::array<std::int64_t, 4> sum{};
    std::int64_t weight = 0;
    for (const auto& [colour, count] : entries) {
        for (int k = 0; k < 4; ++k)
            sum[static_cast<std::size_t>(k)] += Channel(colour, k) * count;
        weight += count;
    }
    auto mean = [&](int k) {
        return static_cast<int>((sum[static_cast<std::size_t>(k)] + weight / 2) / weight);
    };
    return qRgba(mean(0), mean(1), mean(2), mean(3));
}

std::int64_t Distance(QRgb a, QRgb b)
{
    std::int64_t total = 0;
    for (int k = 0; k < 4; ++k) {
        const std::int64_t d = Channel(a, k) - Channel(b, k);
        total += d * d;
    }
    return total;
}

} // namespace

QImage ToPalette(const QImage& source, int maxColours)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, std::int64_t> counts;
    bool anyClear = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 0)
                anyClear = true;
            else
                ++counts[c];
        }
    // Fully transparent pixels share one entry of their own; the rest are cut into boxes, each box
    // split at the weighted median of its widest channel until there are enough boxes.
    std::vector<QRgb> palette;
    if (anyClear)
        palette.push_back(qRgba(0, 0, 0, 0));
    const std::size_t budget = static_cast<std::size_t>(maxColours) - palette.size();
    std::vector<std::vector<Entry>> boxes{std::vector<Entry>(counts.begin(), counts.end())};
    if (boxes.front().empty())
        boxes.clear();
    while (boxes.size() < budget) {
        int best = -1, bestChannel = 0, bestRange = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].size() < 2)
                continue;
            for (int k = 0; k < 4; ++k) {
                int low = 255, high = 0;
                for (const Entry& e : boxes[b]) {
                    low = std::min(low, Channel(e.first, k));
                    high = std::max(high, Channel(e.first, k));
                }
                if (high - low > bestRange) {
                    bestRange = high - low;
                    best = static_cast<int>(b);
                    bestChannel = k;
                }
            }
        }
        if (best < 0)
            break;
        std::vector<Entry> box = std::move(boxes[static_cast<std::size_t>(best)]);
        std::sort(box.begin(), box.end(), [bestChannel](const Entry& a, const Entry& b) {
            const int ca = Channel(a.first, bestChannel), cb = Channel(b.first, bestChannel);
            return ca != cb ? ca < cb : a.first < b.first;
        });
        std::int64_t total = 0;
        for (const Entry& e : box)
            total += e.second;
        std::int64_t running = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < box.size(); ++i) {
            running += box[i].second;
            cut = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes[static_cast<std::size_t>(best)] =
            std::vector<Entry>(box.begin(), box.begin() + static_cast<std::ptrdiff_t>(cut));
        boxes.emplace_back(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
    }
    for (const auto& box : boxes)
        palette.push_back(Average(box));

    QImage result(image.size(), QImage::Format_Indexed8);
    result.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    std::map<QRgb, int> nearest;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            int index = 0;
            if (qAlpha(c) != 0) {
                auto found = nearest.find(c);
                if (found == nearest.end()) {
                    std::int64_t bestDistance = -1;
                    for (std::size_t i = anyClear ? 1 : 0; i < palette.size(); ++i) {
                        const std::int64_t d = Distance(c, palette[i]);
                        if (bestDistance < 0 || d < bestDistance) {
                            bestDistance = d;
                            index = static_cast<int>(i);
                        }
                    }
                    nearest.emplace(c, index);
                } else {
                    index = found->second;
                }
            }
            result.setPixel(x, y, static_cast<uint>(index));
        }
    return result;
}

namespace
{

// The icon drawn straight at `side` x `side` pixels, full colour. The drawing is laid out on a 128-unit
// grid; below 128 px the outline is kept at least a pixel wide, so that the small sizes keep their edge
// instead of fading into the background.
QImage PaintIcon(int side)
{
    const int grid = 128;
    QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setRenderHints(QPainter::Antialiasing);
    const double scale = static_cast<double>(side) / grid;
    if (side != grid)
        p.scale(scale, scale);
    const double outlineWidth = std::max(5.0, 1.0 / scale);
    const QColor outline(0x1c, 0x12, 0x30);
    // the stand
    QPainterPath stand;
    stand.moveTo(34, 122);
    stand.lineTo(94, 122);
    stand.lineTo(84, 96);
    stand.lineTo(44, 96);
    stand.closeSubpath();
    QLinearGradient bronze(34, 0, 94, 0);
    bronze.setColorAt(0, QColor(0xf6, 0xd2, 0x6a));
    bronze.setColorAt(1, QColor(0x9a, 0x5a, 0x14));
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(bronze);
    p.drawPath(stand);
    // the ball, with a star of light inside
    const QPointF c(64, 54);
    QRadialGradient ball(c + QPointF(-14, -16), 58);
    ball.setColorAt(0, QColor(0xd8, 0xc8, 0xff));
    ball.setColorAt(0.45, QColor(0x7a, 0x5a, 0xe0));
    ball.setColorAt(1, QColor(0x2a, 0x14, 0x70));
    p.setBrush(ball);
    p.drawEllipse(c, 46, 46);
    DrawGlow(p, c + QPointF(4, 6), 30, QColor(255, 240, 180, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf4, 0xb0));
    p.drawPath(Star(c + QPointF(4, 6), 4, 26, 6));
    p.setBrush(QColor(0xff, 0xff, 0xf0));
    p.drawPath(Star(c + QPointF(4, 6), 4, 12, 4, 45));
    // window-shaped gloss
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(44, 32), 12, 8);
    p.end();
    return canvas;
}

// The icon at 128 x 128, from which the palette icon and the desktop sizes are scaled down.
QImage DrawIconCanvas()
{
    return PaintIcon(128);
}

} // namespace

QImage DrawIconAtSize(int side)
{
    return PaintIcon(side).convertToFormat(QImage::Format_ARGB32);
}

QImage DrawIcon(int density)
{
    // drawn at 128 px, then scaled down smoothly
    const int side = 32 * density;
    return ToPalette(DrawIconCanvas().scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                     256);
}

QImage DrawLargeIcon(int size)
{
    const QImage canvas = DrawIconCanvas();
    const QImage scaled = size == canvas.width()
                              ? canvas
                              : canvas.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(QImage::Format_ARGB32);
}

namespace
{

// Doubles a pixel grid the way pixel art is drawn at twice the size (the EPX rule): each pixel becomes
// four, and a corner of the four takes its neighbours' value where two of them meet at a diagonal
// edge, so steps become slopes instead of larger steps.
template <class Grid2, class Grid> Grid2 Doubled(const Grid& grid)
{
    const int n = static_cast<int>(grid.size());
    Grid2 out{};
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, n - 1);
        y = std::clamp(y, 0, n - 1);
        return grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const auto p = at(x, y), above = at(x, y - 1), left = at(x - 1, y), right = at(x + 1, y),
                       below = at(x, y + 1);
            const auto put = [&](int dx, int dy, auto value) {
                out[static_cast<std::size_t>(2 * y + dy)][static_cast<std::size_t>(2 * x + dx)] = value;
            };
            put(0, 0, left == above && above != right && left != below ? left : p);
            put(1, 0, above == right && above != left && right != below ? right : p);
            put(0, 1, below == left && left != above && below != right ? left : p);
            put(1, 1, right == below && right != above && below != left ? right : p);
        }
    return out;
}

} // namespace

QImage DrawHand(bool monochrome, int density)
{
    enum Pixel : unsigned char { Clear, Outline, Skin, Shade, Cuff, CuffShade };
    std::array<std::array<Pixel, 32>, 32> grid{}; // [y][x]
    auto fill = [&](int x0, int x1, int y0, int y1, Pixel value) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = value;
    };
    // the index finger pointing up, its rounded tip just under row 2
    fill(12, 13, 3, 3, Skin);
    fill(11, 14, 4, 18, Skin);
    fill(14, 14, 5, 18, Shade);
    // the other three fingers folded, a little lower each
    fill(16, 19, 11, 18, Skin);
    fill(19, 19, 12, 18, Shade);
    fill(21, 24, 13, 18, Skin);
    fill(24, 24, 14, 18, Shade);
    fill(26, 28, 15, 18, Skin);
    fill(28, 28, 16, 18, Shade);
    // the thumb, reaching up and out to the left
    fill(6, 7, 15, 15, Skin);
    fill(5, 8, 16, 16, Skin);
    fill(5, 9, 17, 17, Skin);
    fill(6, 10, 18, 18, Skin);
    fill(7, 10, 19, 19, Skin);
    fill(8, 10, 20, 20, Skin);
    // the palm
    fill(11, 28, 19, 25, Skin);
    fill(9, 10, 21, 23, Skin);
    fill(10, 10, 24, 25, Skin);
    fill(12, 27, 26, 26, Skin);
    fill(28, 28, 19, 25, Shade);
    fill(13, 27, 26, 26, Shade);
    // the cuff, set off by a line
    fill(13, 26, 28, 29, Cuff);
    fill(23, 26, 28, 29, CuffShade);
    // every clear pixel beside the hand becomes its outline
    auto filled = [&](int x, int y) {
        if (x < 0 || y < 0 || x > 31 || y > 31)
            return false;
        const Pixel v = grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        return v != Clear && v != Outline;
    };
    auto inked = grid;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == Clear &&
                (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)))
                inked[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = Outline;
    if (inked[HandHotSpot.y()][HandHotSpot.x()] != Outline)
        throw std::logic_error("the hand's hot spot is not on the fingertip");

    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    const std::array<QRgb, 6> colours{qRgba(0, 0, 0, 0),
                                      black,
                                      white,
                                      monochrome ? white : qRgb(0xc0, 0xc0, 0xc0),
                                      monochrome ? white : qRgb(0xe0, 0xe0, 0xe0),
                                      monochrome ? white : qRgb(0x90, 0x90, 0x90)};
    // palette: transparent first, then each distinct colour in order of first use above
    QList<QRgb> table;
    std::array<int, 6> index{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto at = std::find(table.begin(), table.end(), colours[i]);
        index[i] = static_cast<int>(at - table.begin());
        if (at == table.end())
            table.push_back(colours[i]);
    }
    const auto paint = [&](const auto& pixels) {
        const int side = static_cast<int>(pixels.size());
        QImage hand(side, side, QImage::Format_Indexed8);
        hand.setColorTable(table);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                hand.setPixel(x, y,
                              static_cast<uint>(
                                  index[pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]]));
        return hand;
    };
    if (density == 2)
        return paint(Doubled<std::array<std::array<Pixel, 64>, 64>>(inked));
    if (density != 1)
        throw std::invalid_argument("the hand is drawn at 1x and 2x only");
    return paint(inked);
}

} // namespace artgen
