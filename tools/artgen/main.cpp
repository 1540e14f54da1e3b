// Draws every built-in picture of the program and writes it into the source tree:
//   src/assets/cards/01.jpg .. 21.jpg      the card faces, 142 x 250
//   src/assets/crystals/01.jpg .. 21.jpg   the crystals, 134 x 134 (Obsidian 135 x 135)
//   src/assets/ui/icon.png                 the application icon, 32 x 32, palette
//   packaging/icons/lumenfold-<n>.png      the icon for the desktop, 48, 64 and 128 px, full colour
//   packaging/windows/lumenfold.ico        the Windows icon, 16, 24, 32, 48 and 256 px, each drawn at its
//   size src/assets/ui/hand.png, hand-mono.png  the pointing-hand cursor, hot spot (12, 2) docs/artwork.png
//   a contact sheet of all 42 pictures
// and, for screens of twice the density, each picture, the icon and the cursors again with twice the
// pixels each way, named as Qt names them (01@2x.jpg, icon@2x.png, hand@2x.png, hand-mono@2x.png).
// Usage: lumenfold_artgen <source root>. tools/regenerate-artwork.sh builds and runs it.
// The output is the same byte for byte on every run: no clock, fixed seeds, fixed JPEG quality,
// and lettering taken as outlines from the DejaVu fonts.
#include "Cards.h"
#include "Crystals.h"
#include "IcoFile.h"
#include "Paint.h"
#include "UiImages.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace
{

const int JpegQuality = 90;
// The pictures for twice the density: their pixels are a quarter the size, so the compression's traces
// are that much harder to see, and the files are the larger part of what they add to the program.
const int JpegQualityAt2x = 80;

// The densities drawn besides 1x. Only 2x: a 3x set would add as much again for the few screens above
// 2x, where the 2x pictures scaled up by a half still look better than 1x ones scaled up three times.
const int HighDensity = 2;

// Qt's name for the same picture at density n: "01.jpg" -> "01@2x.jpg".
QString AtDensity(const QString& path, int density)
{
    if (density == 1)
        return path;
    const int dot = static_cast<int>(path.lastIndexOf(QLatin1Char('.')));
    return path.left(dot) + QStringLiteral("@%1x").arg(density) + path.mid(dot);
}

void Save(const QImage& image, const QString& path, const char* format, int quality = JpegQuality)
{
    QImageWriter writer(path, format);
    if (qstrcmp(format, "jpg") == 0) {
        writer.setQuality(quality);
        writer.setOptimizedWrite(false);
        writer.setProgressiveScanWrite(false);
    }
    if (!writer.write(image))
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()).toStdString());
}

QImage Load(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(QStringLiteral("cannot read back %1").arg(path).toStdString());
    return image;
}

void LoadFonts()
{
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    for (const char* file :
         {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(folder + QLatin1String(file)) < 0)
            throw std::runtime_error(QStringLiteral("font %1%2 missing: install fonts-dejavu-core")
                                         .arg(folder, file)
                                         .toStdString());
    }
}

QString Numbered(const QString& folder, int position)
{
    return QStringLiteral("%1/%2.jpg").arg(folder).arg(position, 2, 10, QLatin1Char('0'));
}

void Label(QPainter& p, const QString& text, double size, bool bold, QPointF at, const QColor& colour,
           bool centred)
{
    QPainterPath path = artgen::TextPath(text, QStringLiteral("DejaVu Sans"), size, bold);
    if (centred)
        path.translate(-path.boundingRect().center().x(), 0);
    path.translate(at);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// All 42 pictures as they were written, each with its position.
QImage ContactSheet(const QString& cardFolder, const QString& crystalFolder)
{
    const int perRow = 11, gap = 12, margin = 16, labelHeight = 20, headingHeight = 30;
    const int cellWidth = artgen::CardWidth + gap;
    const int cardRows = (artgen::CardCount + perRow - 1) / perRow;
    const int crystalRows = (artgen::CrystalCount + perRow - 1) / perRow;
    const int crystalCell = 135 + labelHeight + gap;
    const int width = 2 * margin + perRow * cellWidth - gap;
    const int height = margin + 34 + headingHeight + cardRows * (artgen::CardHeight + labelHeight + gap) +
                       headingHeight + crystalRows * crystalCell + margin;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x26, 0x24, 0x2c));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QColor text(0xe8, 0xe2, 0xd4), muted(0xa8, 0xa2, 0xb0);
    int y = margin;
    Label(p, QStringLiteral("ZK Lumenfold: built-in pictures"), 20, true, QPointF(margin, y + 22), text,
          false);
    y += 34;
    Label(p, QStringLiteral("Cards, 142 \u00d7 250"), 14, true, QPointF(margin, y + 20), muted, false);
    y += headingHeight;
    for (int i = 0; i < artgen::CardCount; ++i) {
        const int x = margin + (i % perRow) * cellWidth;
        const int top = y + (i / perRow) * (artgen::CardHeight + labelHeight + gap);
        p.drawImage(QPoint(x, top), Load(Numbered(cardFolder, i + 1)));
        Label(p, QStringLiteral("%1  %2").arg(i + 1).arg(artgen::CardName(i + 1)), 11, false,
              QPointF(x + artgen::CardWidth / 2.0, top + artgen::CardHeight + 15), text, true);
    }
    y += cardRows * (artgen::CardHeight + labelHeight + gap);
    Label(p, QStringLiteral("Crystals, 134 \u00d7 134 (13: 135 \u00d7 135)"), 14, true,
          QPointF(margin, y + 20), muted, false);
    y += headingHeight;
    for (int i = 0; i < artgen::CrystalCount; ++i) {
        const int x = margin + (i % perRow) * cellWidth + (artgen::CardWidth - 135) / 2;
        const int top = y + (i / perRow) * crystalCell;
        p.drawImage(QPoint(x, top), Load(Numbered(crystalFolder, i + 1)));
        Label(p, QStringLiteral("%1  %2").arg(i + 1).arg(artgen::CrystalName(i + 1)), 11, false,
              QPointF(x + 67, top + 135 + 15), text, true);
    }
    return sheet;
}

void Generate(const QString& root)
{
    const QDir dir(root);
    const QString cards = dir.filePath(QStringLiteral("src/assets/cards"));
    const QString crystals = dir.filePath(QStringLiteral("src/assets/crystals"));
    const QString ui = dir.filePath(QStringLiteral("src/assets/ui"));
    const QString docs = dir.filePath(QStringLiteral("docs"));
    for (const QString& folder : {cards, crystals, ui, docs})
        if (!QDir().mkpath(folder))
            throw std::runtime_error(QStringLiteral("cannot create %1").arg(folder).toStdString());

    for (int position = 1; position <= artgen::CardCount; ++position) {
        Save(artgen::DrawCard(position), Numbered(cards, position), "jpg");
        Save(artgen::DrawCard(position, HighDensity), AtDensity(Numbered(cards, position), HighDensity),
             "jpg", JpegQualityAt2x);
    }
    for (int position = 1; position <= artgen::CrystalCount; ++position) {
        Save(artgen::DrawCrystal(position), Numbered(crystals, position), "jpg");
        Save(artgen::DrawCrystal(position, HighDensity), AtDensity(Numbered(crystals, position), HighDensity),
             "jpg", JpegQualityAt2x);
    }
    Save(artgen::DrawIcon(), ui + QStringLiteral("/icon.png"), "png");
    Save(artgen::DrawIcon(HighDensity), AtDensity(ui + QStringLiteral("/icon.png"), HighDensity), "png");
    const QString icons = dir.filePath(QStringLiteral("packaging/icons"));
    if (!QDir().mkpath(icons))
        throw std::runtime_error(QStringLiteral("cannot create %1").arg(icons).toStdString());
    for (const int size : {48, 64, 128})
        Save(artgen::DrawLargeIcon(size), icons + QStringLiteral("/lumenfold-%1.png").arg(size), "png");
    const QString windows = dir.filePath(QStringLiteral("packaging/windows"));
    if (!QDir().mkpath(windows))
        throw std::runtime_error(QStringLiteral("cannot create %1").arg(windows).toStdString());
    QList<QImage> sizes;
    for (const int size : {16, 24, 32, 48, 256})
        sizes.append(artgen::DrawIconAtSize(size));
    QFile ico(windows + QStringLiteral("/lumenfold.ico"));
    const QByteArray icoData = artgen::IcoFile(sizes);
    if (!ico.open(QIODevice::WriteOnly | QIODevice::Truncate) || ico.write(icoData) != icoData.size())
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(ico.fileName()).toStdString());
    ico.close();
    for (const bool monochrome : {false, true}) {
        const QString hand =
            ui + (monochrome ? QStringLiteral("/hand-mono.png") : QStringLiteral("/hand.png"));
        Save(artgen::DrawHand(monochrome), hand, "png");
        Save(artgen::DrawHand(monochrome, HighDensity), AtDensity(hand, HighDensity), "png");
    }
    Save(ContactSheet(cards, crystals), docs + QStringLiteral("/artwork.png"), "png");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <source root>\n", argv[0]);
        return 2;
    }
    try {
        LoadFonts();
        Generate(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumenfold_artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
