// The built-in pictures: every position's size through the picture sets, the JPEG files' format as
// stored, their distinctness, the out-of-range positions, and the icon and cursor images.
#include "assets/ImageList.h"
#include "support/ImageListProbe.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QImage>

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

QString PicturePath(const QString& folder, int position)
{
    return QStringLiteral(":/%1/%2.jpg").arg(folder).arg(position, 2, 10, QLatin1Char('0'));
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
        for (int position = 1; position <= Assets::PictureCount; ++position) {
            QTest::addRow("card %d", position)
                << PicturePath(QStringLiteral("cards"), position) << QSize(142, 250);
            const QSize crystal = position == 13 ? QSize(135, 135) : QSize(134, 134);
            QTest::addRow("crystal %d", position)
                << PicturePath(QStringLiteral("crystals"), position) << crystal;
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

    void iconIsA32PixelPaletteImage()
    {
        QCOMPARE(Assets::AppIcon().size(), QSize(32, 32));
        const QString path = QStringLiteral(":/ui/icon.png");
        QCOMPARE(PngColourType(ReadResource(path)), 3);
        const QImage icon(path);
        QCOMPARE(icon.format(), QImage::Format_Indexed8);
        QVERIFY(icon.colorCount() >= 2);
        QVERIFY(icon.colorCount() <= 256);
    }

    void cursors_data()
    {
        QTest::addColumn<bool>("monochrome");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("maxColours");
        // clang-format off
        QTest::newRow("16 colours") << false << QStringLiteral(":/ui/hand.png") << 16;
        QTest::newRow("black and white") << true << QStringLiteral(":/ui/hand-mono.png") << 2;
        // clang-format on
    }
    void cursors()
    {
        QFETCH(bool, monochrome);
        QFETCH(QString, path);
        QFETCH(int, maxColours);
        QCOMPARE(Assets::HandCursorImage(monochrome).size(), QSize(32, 32));
        QCOMPARE(PngColourType(ReadResource(path)), 3);
        const QImage hand(path);
        QCOMPARE(hand.size(), QSize(32, 32));
        QCOMPARE(hand.format(), QImage::Format_Indexed8);

        // every pixel is either fully transparent (the mask) or one of few opaque colours
        std::set<QRgb> opaque;
        int transparent = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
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

        // the hot spot (12, 2) is the fingertip: opaque, with nothing above it
        QCOMPARE(qAlpha(hand.pixel(12, 2)), 255);
        QCOMPARE(qAlpha(hand.pixel(12, 1)), 0);
        QCOMPARE(qAlpha(hand.pixel(12, 0)), 0);
    }
};

LUMENFOLD_TEST_MAIN(PicturesTest)
#include "test_pictures.moc"
