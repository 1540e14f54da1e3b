#include "assets/ImageList.h"

#include <QImageReader>
#include <stdexcept>

ImageList::ImageList(const QString& folder, int count)
    : folder_(folder), count_(count), pictures_(static_cast<std::size_t>(count))
{
}

const QPixmap& ImageList::ListImages(int position) const
{
    if (position < 1 || position > count_)
        throw std::out_of_range("picture position out of range");
    QPixmap& picture = pictures_[static_cast<std::size_t>(position - 1)];
    if (picture.isNull()) {
        // Read straight into the set: the pictures are held here, not in the shared pixmap cache.
        QImageReader reader(QStringLiteral("%1/%2.jpg").arg(folder_).arg(position, 2, 10, QLatin1Char('0')),
                            "JPG");
        picture = QPixmap::fromImage(reader.read());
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

QPixmap AppIcon()
{
    return QPixmap(QStringLiteral(":/ui/icon.png"));
}

QPixmap HandCursorImage(bool monochrome)
{
    return QPixmap(monochrome ? QStringLiteral(":/ui/hand-mono.png") : QStringLiteral(":/ui/hand.png"));
}

} // namespace Assets
