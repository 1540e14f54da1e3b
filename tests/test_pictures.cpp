// The built-in pictures: every position's size through the picture sets at both densities, the JPEG
// files' format as stored, their distinctness, each 2x picture being its own position's drawing, the
// out-of-range positions, and the icon and cursor images at both densities.
#include "assets/ImageList.h"
#include "support/ImageListProbe.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QImage>

#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

namespace
{

// What the markers of a JPEG file say, read up to the start of the scan.
struct JpegHeader {
    bool startsWithSoi = false;
    bool jfif = false;    // an APP0 segment named "JFIF" right after SOI
    int frameMarker = -1; // the SOFn marker byte, 0xC0 for baseline
    int frameCount = 0;   // how many SOFn segments there are
    int precision = -1;
    int components = -1;
    QSize size;
};

JpegHeader ReadJpegHeader(const QByteArray& data)
{
    JpegHeader header;
    auto byte = [&](qsizetype i) { return i < data.size() ? static_cast<unsigned char>(data[i]) : 0u; };
    header.startsWithSoi = byte(0) == 0xFF && byte(1) == 0xD8;
    qsizetype at = 2;
    bool first = true;
    while (header.startsWithSoi && at + 4 <= data.size() && byte(at) == 0xFF) {
        const unsigned marker = byte(at + 1);
        const qsizetype length = static_cast<qsizetype>(byte(at + 2) << 8 | byte(at + 3));
        const qsizetype body = at + 4;
        if (first && marker == 0xE0)
            header.jfif = data.mid(body, 5) == QByteArray("JFIF\0", 5);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            ++header.frameCount;
            header.frameMarker = static_cast<int>(marker);
            header.precision = static_cast<int>(byte(body));
            header.size = QSize(static_cast<int>(byte(body + 3) << 8 | byte(body + 4)),
                                static_cast<int>(byte(body + 1) << 8 | byte(body + 2)));
            header.components = static_cast<int>(byte(body + 5));
        }
        if (marker == 0xDA) // start of scan: the headers are over
            break;
        at += 2 + length;
        first = false;
    }
    return header;
}

// The colour type byte of a PNG's IHDR chunk (3: palette), or -1.
int PngColourType(const QByteArray& data)
{
    if (!data.startsWith("\x89PNG\r\n\x1a\n") || data.mid(12, 4) != "IHDR")
        return -1;
    return static_cast<unsigned char>(data[25]);
}

QByteArray ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString PicturePath(const QString& folder, int position, int density = 1)
{
    return Assets::AtDensity(QStringLiteral(":/%1/%2.jpg").arg(folder).arg(position, 2, 10, QLatin1Char('0')),
                             density);
}

// Mean difference per colour channel of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            total +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * x.width() * x.height());
}

// What a picture loses on a round trip through half its size.
double FineDetail(const QImage& image)
{
    const QImage half = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return MeanDifference(image, half.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

    std::optional<ImageList> cards_;
    std::optional<ImageList> crystals_;

    const ImageList& Set(const QString& name) const
    {
        return name == QLatin1String("cards") ? *cards_ : *crystals_;
    }

private slots:
    void initTestCase()
    {
        cards_.emplace(Assets::MakeCardSet());
        crystals_.emplace(Assets::MakeCrystalSet());
    }

    void decodedWhenFirstAskedForAndKept()
    {
        const ImageList set = Assets::MakeCardSet();
        QCOMPARE(ImageListProbe::Decoded(set), 0);
        const qint64 seventh = set.ListImages(7).cacheKey();
        QCOMPARE(ImageListProbe::Decoded(set), 1); // only the picture asked for
        QVERIFY(!set.ListImages(21).isNull());
        QCOMPARE(ImageListProbe::Decoded(set), 2);
        QCOMPARE(set.ListImages(7).cacheKey(), seventh); // kept, never decoded twice
        QCOMPARE(ImageListProbe::Decoded(set), 2);
        QCOMPARE(ImageListProbe::Decoded(set, 2), 0); // an ordinary screen never decodes a 2x file
        // Each density on its own: the 2x picture is decoded when a finer screen first asks for it.
        const qint64 seventhAt2x = set.ListImages(7, 2.0).cacheKey();
        QVERIFY(seventhAt2x != seventh);
        QCOMPARE(ImageListProbe::Decoded(set, 2), 1);
        QCOMPARE(set.ListImages(7, 1.5).cacheKey(), seventhAt2x);
        QCOMPARE(ImageListProbe::Decoded(set, 1), 2);
        QCOMPARE(ImageListProbe::Decoded(set, 2), 1);
    }

    void densityForTheScreensRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("density");
        // clang-format off
        QTest::newRow("0.5") << 0.5 << 1;
        QTest::newRow("1") << 1.0 << 1;
        QTest::newRow("1.25") << 1.25 << 2;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("1.75") << 1.75 << 2;
        QTest::newRow("2") << 2.0 << 2;
        QTest::newRow("3") << 3.0 << 2;
        // clang-format on
    }
    void densityForTheScreensRatio()
    {
        QFETCH(double, ratio);
        QFETCH(int, density);
        QCOMPARE(Assets::DensityFor(ratio), density);
        const QPixmap& card = cards_->ListImages(4, ratio);
        QCOMPARE(card.devicePixelRatio(), double(density));
        QCOMPARE(card.deviceIndependentSize().toSize(), QSize(142, 250));
        QCOMPARE(Assets::AppIcon(ratio).devicePixelRatio(), double(density));
        // The cursor at the screen's own size: the window system shows it pixel for pixel.
        const int side = qRound(32 * std::max(ratio, 1.0));
        QCOMPARE(Assets::HandCursorImage(true, ratio).size(), QSize(side, side));
        QCOMPARE(Assets::HandCursorImage(true, ratio).deviceIndependentSize().toSize(), QSize(32, 32));
    }

    void pictureSizes_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("position");
        QTest::addColumn<QSize>("size");
        // clang-format off
        for (int position = 1; position <= Assets::PictureCount; ++position) {
            QTest::addRow("card %d", position) << QStringLiteral("cards") << position << QSize(142, 250);
            const QSize crystal = position == 13 ? QSize(135, 135) : QSize(134, 134);
            QTest::addRow("crystal %d", position) << QStringLiteral("crystals") << position << crystal;
        }
        // clang-format on
    }
    void pictureSizes()
    {
        QFETCH(QString, set);
        QFETCH(int, position);
        QFETCH(QSize, size);
        QCOMPARE(Set(set).ListImages(position).size(), size);
        // At 2x: twice the pixels each way, the same logical size.
        const QPixmap& fine = Set(set).ListImages(position, 2.0);
        QCOMPARE(fine.size(), size * 2);
        QCOMPARE(fine.deviceIndependentSize().toSize(), size);
    }

    // Each 2x picture, brought down to 1x, is closer to its own position's 1x picture than to any other:
    // no picture is missing, swapped or misnumbered at 2x. And it is drawn at 2x, not enlarged from 1x:
    // it holds finer detail (what a round trip through half the size loses) than the 1x picture
    // enlarged to its size.
    void eachFinePictureIsItsPositionsDrawing_data()
    {
        QTest::addColumn<QString>("set");
        QTest::newRow("cards") << QStringLiteral("cards");
        QTest::newRow("crystals") << QStringLiteral("crystals");
    }
    void eachFinePictureIsItsPositionsDrawing()
    {
        QFETCH(QString, set);
        for (int position = 1; position <= Assets::PictureCount; ++position) {
            const QImage fine = Set(set).ListImages(position, 2.0).toImage();
            int nearest = 0;
            double best = 1e9, own = 0;
            for (int other = 1; other <= Assets::PictureCount; ++other) {
                const QImage coarse = Set(set).ListImages(other).toImage();
                const double d = MeanDifference(
                    fine.scaled(coarse.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), coarse);
                if (other == position)
                    own = d;
                if (d < best) {
                    best = d;
                    nearest = other;
                }
            }
            QVERIFY2(nearest == position,
                     qPrintable(QStringLiteral("%1 at 2x looks like %2").arg(position).arg(nearest)));
            QVERIFY2(own < 8.0, qPrintable(QStringLiteral("%1: %2").arg(position).arg(own)));
            const QImage enlarged = Set(set).ListImages(position).toImage().scaled(
                fine.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double fineDetail = FineDetail(fine), enlargedDetail = FineDetail(enlarged);
            QVERIFY2(
                fineDetail > 1.15 * enlargedDetail,
                qPrintable(
                    QStringLiteral("%1: %2 against %3").arg(position).arg(fineDetail).arg(enlargedDetail)));
        }
    }

    void positionsOutsideTheSetThrow_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("position");
        // clang-format off
        for (const QString& set : {QStringLiteral("cards"), QStringLiteral("crystals")}) {
            QTest::addRow("%s 0", qPrintable(set)) << set << 0;
            QTest::addRow("%s 22", qPrintable(set)) << set << 22;
        }
        // clang-format on
    }
    void positionsOutsideTheSetThrow()
    {
        QFETCH(QString, set);
        QFETCH(int, position);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Set(set).ListImages(position));
    }

    void filesAreBaselineJfifWithThreeEightBitComponents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // clang-format off
        for (int density = 1; density <= Assets::Densities; ++density)
            for (int position = 1; position <= Assets::PictureCount; ++position) {
                QTest::addRow("card %d at %dx", position, density)
                    << PicturePath(QStringLiteral("cards"), position, density) << QSize(142, 250) * density;
                const QSize crystal = position == 13 ? QSize(135, 135) : QSize(134, 134);
                QTest::addRow("crystal %d at %dx", position, density)
                    << PicturePath(QStringLiteral("crystals"), position, density) << crystal * density;
            }
        // clang-format on
    }
    void filesAreBaselineJfifWithThreeEightBitComponents()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QByteArray data = ReadResource(path);
        QVERIFY2(!data.isEmpty(), qPrintable(path));
        const JpegHeader header = ReadJpegHeader(data);
        QVERIFY(header.startsWithSoi);
        QVERIFY(header.jfif);
        QCOMPARE(header.frameCount, 1);
        QCOMPARE(header.frameMarker, 0xC0); // baseline; 0xC2 would be progressive
        QCOMPARE(header.precision, 8);
        QCOMPARE(header.components, 3);
        QCOMPARE(header.size, size);
    }

    void allPicturesDiffer()
    {
        std::vector<std::pair<QString, QImage>> pictures;
        for (int position = 1; position <= Assets::PictureCount; ++position) {
            pictures.emplace_back(
                QStringLiteral("card %1").arg(position),
                cards_->ListImages(position).toImage().convertToFormat(QImage::Format_RGB32));
            pictures.emplace_back(
                QStringLiteral("crystal %1").arg(position),
                crystals_->ListImages(position).toImage().convertToFormat(QImage::Format_RGB32));
        }
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            QVERIFY2(!pictures[i].second.isNull(), qPrintable(pictures[i].first));
            for (std::size_t j = i + 1; j < pictures.size(); ++j)
                QVERIFY2(pictures[i].second != pictures[j].second,
                         qPrintable(pictures[i].first + QLatin1String(" equals ") + pictures[j].first));
        }
    }

    void iconIsA32PixelPaletteImage_data()
    {
        QTest::addColumn<int>("density");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void iconIsA32PixelPaletteImage()
    {
        QFETCH(int, density);
        QCOMPARE(Assets::AppIcon(density).size(), QSize(32, 32) * density);
        QCOMPARE(Assets::AppIcon(density).deviceIndependentSize().toSize(), QSize(32, 32));
        const QString path = Assets::AtDensity(QStringLiteral(":/ui/icon.png"), density);
        QCOMPARE(PngColourType(ReadResource(path)), 3);
        const QImage icon(path);
        QCOMPARE(icon.format(), QImage::Format_Indexed8);
        QVERIFY(icon.colorCount() >= 2);
        QVERIFY(icon.colorCount() <= 256);
    }

    void cursors_data()
    {
        QTest::addColumn<bool>("monochrome");
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("maxColours");
        // clang-format off
        QTest::newRow("16 colours") << false << 1 << 16;
        QTest::newRow("black and white") << true << 1 << 2;
        QTest::newRow("16 colours at 2x") << false << 2 << 16;
        QTest::newRow("black and white at 2x") << true << 2 << 2;
        // clang-format on
    }
    void cursors()
    {
        QFETCH(bool, monochrome);
        QFETCH(int, density);
        QFETCH(int, maxColours);
        const QString path = Assets::AtDensity(
            monochrome ? QStringLiteral(":/ui/hand-mono.png") : QStringLiteral(":/ui/hand.png"), density);
        const int side = 32 * density;
        QCOMPARE(Assets::HandCursorImage(monochrome, density).size(), QSize(side, side));
        QCOMPARE(PngColourType(ReadResource(path)), 3);
        const QImage hand(path);
        QCOMPARE(hand.size(), QSize(side, side));
        QCOMPARE(hand.format(), QImage::Format_Indexed8);

        // every pixel is either fully transparent (the mask) or one of few opaque colours
        std::set<QRgb> opaque;
        int transparent = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb c = hand.pixel(x, y);
                QVERIFY2(qAlpha(c) == 0 || qAlpha(c) == 255,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                if (qAlpha(c) == 0)
                    ++transparent;
                else
                    opaque.insert(c);
            }
        QVERIFY(transparent > 0);
        QVERIFY(static_cast<int>(opaque.size()) <= maxColours);
        QVERIFY(opaque.count(qRgb(0, 0, 0)) == 1);       // the outline
        QVERIFY(opaque.count(qRgb(255, 255, 255)) == 1); // the hand
        if (monochrome)
            QCOMPARE(opaque.size(), std::size_t{2});

        // the hot spot (12, 2) is the fingertip: opaque, with nothing above it (at 2x, in the four
        // pixels that stand for it)
        const auto alpha = [&](int x, int y) {
            int most = 0;
            for (int dy = 0; dy < density; ++dy)
                for (int dx = 0; dx < density; ++dx)
                    most = std::max(most, qAlpha(hand.pixel(x * density + dx, y * density + dy)));
            return most;
        };
        QCOMPARE(alpha(12, 2), 255);
        QCOMPARE(alpha(12, 1), 0);
        QCOMPARE(alpha(12, 0), 0);
        // At three times, each pixel of the 1x hand three times over, as sharp as it is drawn.
        const QImage tripled = Assets::HandCursorImage(monochrome, 3).toImage();
        QCOMPARE(tripled.size(), QSize(96, 96));
        QImage repeated = Assets::HandCursorImage(monochrome)
                              .toImage()
                              .scaled(96, 96, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        repeated.setDevicePixelRatio(3);
        QCOMPARE(tripled.convertToFormat(QImage::Format_ARGB32),
                 repeated.convertToFormat(QImage::Format_ARGB32));
        if (density == 2) { // the hand drawn anew, not the 1x one doubled: its steps become slopes
            const QImage doubled = Assets::HandCursorImage(monochrome)
                                       .toImage()
                                       .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            QVERIFY(hand.convertToFormat(QImage::Format_ARGB32) !=
                    doubled.convertToFormat(QImage::Format_ARGB32));
        }
    }
};

LUMENFOLD_TEST_MAIN(PicturesTest)
#include "test_pictures.moc"
