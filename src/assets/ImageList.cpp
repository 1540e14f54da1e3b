#include "assets/ImageList.h"

#include <stdexcept>

ImageList::ImageList(const QString& folder, int count)
{
    pictures_.reserve(static_cast<std::size_t>(count));
    for (int position = 1; position <= count; ++position)
        pictures_.emplace_back(QStringLiteral("%1/%2.jpg").arg(folder).arg(position, 2, 10, QLatin1Char('0')),
                               "JPG");
}

const QPixmap& ImageList::ListImages(int position) const
{
    if (position < 1 || position > Count())
        throw std::out_of_range("picture position out of range");
    return pictures_[static_cast<std::size_t>(position - 1)];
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

QPixmap AppIcon()
{
    return QPixmap(QStringLiteral(":/ui/icon.png"));
}

QPixmap HandCursorImage(bool monochrome)
{
    return QPixmap(monochrome ? QStringLiteral(":/ui/hand-mono.png") : QStringLiteral(":/ui/hand.png"));
}

} // namespace Assets
