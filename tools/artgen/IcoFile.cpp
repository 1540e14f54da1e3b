/*
 * Packs square images into the bytes of an .ico file. Each image is checked, converted to ARGB32
 * and encoded as PNG at 256 px or as a bitmap with a mask below that. Then a 6-byte header and one
 * 16-byte entry per image are written, followed by the bodies in the same order. Entry offsets are
 * running sums that start right after the directory.
 */
#include "IcoFile.h"

#include <QBuffer>
#include <QDataStream>

#include <stdexcept>

namespace artgen
{
namespace
{

const int PngFrom = 256; // images this large are stored as PNG

QByteArray AsPng(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "png"))
        throw std::runtime_error("cannot encode an icon image as PNG");
    return data;
}

// A BITMAPINFOHEADER, the colour rows bottom-up as BGRA, then the AND mask (1 bit a pixel, rows padded
// to 32 bits). The header's height counts both halves, as the format asks.
QByteArray AsBitmap(const QImage& image)
{
    const int w = image.width(), h = image.height();
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Mask rows are padded to whole 32-bit words: 48 px gives (48+31)/32 = 2 words, so 8 bytes a
    // row.
    const int maskStride = ((w + 31) / 32) * 4;
    // Header fields in order: size 40, width, doubled height, 1 plane, 32 bits a pixel, no
    // compression, byte count of both halves, then zero resolutions and colour counts.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
        << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(qAlpha(c));
        }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        // Only fully transparent pixels set their mask bit, most significant bit first: x = 10
        // sets 0x20 in byte 1.
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
    return data;
}

} // namespace

QByteArray IcoFile(const QList<QImage>& images)
{
    QList<QByteArray> bodies;
    for (const QImage& source : images) {
        // Every image is checked before anything is written, so a bad one throws with no partial
        // output.
        if (source.width() != source.height() || source.width() < 1 || source.width() > 256)
            throw std::runtime_error("an icon image must be square, 1 to 256 px");
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        // With the 256 px upper limit, only images exactly 256 px wide take the PNG path.
        bodies.append(image.width() >= PngFrom ? AsPng(image) : AsBitmap(image));
    }
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // ICONDIR: reserved, type 1 (icon), count; then one 16-byte ICONDIRENTRY per image.
    out << quint16(0) << quint16(1) << quint16(images.size());
    // The first body follows the header and all entries: 3 images start at 6 + 48 = 54.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        // A byte cannot hold 256, so that side is written as 0.
        const quint8 stored = side == 256 ? 0 : static_cast<quint8>(side); // 0 stands for 256
        out << stored << stored << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(bodies[i].size()) << offset;
        offset += static_cast<quint32>(bodies[i].size());
    }
    // Bodies go out in entry order, so each offset computed above points at its own body.
    for (const QByteArray& body : bodies)
        out.writeRawData(body.constData(), static_cast<int>(body.size()));
    return data;
}

} // namespace artgen
