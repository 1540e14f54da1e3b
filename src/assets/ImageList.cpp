#include "assets/ImageList.h"

#include <cmath>

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <stdexcept>

namespace Assets
{

int DensityFor(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? Densities : 1;
}

QString AtDensity(const QString& path, int density)
{
    if (density == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(density) + path.mid(dot);
}

namespace
{

// A built-in image at a density, marked with its ratio (Qt marks an "@2x" file so, unless told not to
// by QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING: the pictures' size must not hang on that).
QImage Read(const QString& path, int density, const char* format)
{
    QImageReader reader(AtDensity(path, density), format);
    QImage image = reader.read();
    image.setDevicePixelRatio(density);
    return image;
}

} // namespace

} // namespace Assets

ImageList::ImageList(const QString& folder, int count) : folder_(folder), count_(count)
{
    for (auto& pictures : pictures_)
        pictures.resize(static_cast<std::size_t>(count));
}

const QPixmap& ImageList::ListImages(int position, qreal devicePixelRatio) const
{
    if (position < 1 || position > count_)
        throw std::out_of_range("picture position out of range");
    const int density = Assets::DensityFor(devicePixelRatio);
    const auto set = static_cast<std::size_t>(density - 1);
    QPixmap& picture = pictures_[set][static_cast<std::size_t>(position - 1)];
    if (picture.isNull()) {
        // Read straight into the set: the pictures are held here, not in the shared pixmap cache.
        picture = QPixmap::fromImage(Assets::Read(
            QStringLiteral("%1/%2.jpg").arg(folder_).arg(position, 2, 10, QLatin1Char('0')), density, "JPG"));
    }
    return picture;
}

namespace Assets
{

ImageList MakeCardSet()
{
    return ImageList(QStringLiteral(":/cards"), PictureCount);
}

ImageList MakeCrystalSet()
{
    return ImageList(QStringLiteral(":/crystals"), PictureCount);
}

void PrepareDecoder()
{
    QImageReader reader(QStringLiteral(":/cards/01.jpg"), "JPG");
    reader.canRead();
}

QPixmap AppIcon(qreal devicePixelRatio)
{
    return QPixmap::fromImage(Read(QStringLiteral(":/ui/icon.png"), DensityFor(devicePixelRatio), "PNG"));
}

QIcon WindowIcon()
{
    // The application's ratio is the largest of its screens'; an ordinary screen gets the 1x icon alone.
    QIcon icon(AppIcon());
    const int density = DensityFor(qApp->devicePixelRatio());
    if (density > 1)
        icon.addPixmap(AppIcon(qApp->devicePixelRatio()));
    return icon;
}

QPixmap HandCursorImage(bool monochrome, qreal devicePixelRatio)
{
    // A cursor is shown pixel for pixel, never scaled by the window system: it is made at the screen's
    // size here. Whole ratios above the drawn ones repeat each 1x pixel (sharp); ratios between are
    // scaled down from the drawn hand just larger (smooth).
    const QString path = monochrome ? QStringLiteral(":/ui/hand-mono.png") : QStringLiteral(":/ui/hand.png");
    const qreal ratio = std::max(devicePixelRatio, 1.0);
    const int side = qRound(32 * ratio);
    QImage hand;
    if (ratio == std::floor(ratio) && ratio > Densities)
        hand = Read(path, 1, "PNG").scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    else if (ratio == std::floor(ratio))
        hand = Read(path, int(ratio), "PNG");
    else if (ratio < Densities)
        hand = Read(path, Densities, "PNG")
                   .convertToFormat(QImage::Format_ARGB32)
                   .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
        hand = Read(path, 1, "PNG")
                   .scaled(32 * int(std::ceil(ratio)), 32 * int(std::ceil(ratio)), Qt::IgnoreAspectRatio,
                           Qt::FastTransformation)
                   .convertToFormat(QImage::Format_ARGB32)
                   .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    hand.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(hand);
}

} // namespace Assets
