#include "assets/ImageList.h"

#include <stdexcept>

ImageList::ImageList(const QString& folder, int count) : folder_(folder), count_(count) {}

void ImageList::Load() const
{
    if (IsLoaded())
        return;
    std::vector<QPixmap> decoded;
    decoded.reserve(static_cast<std::size_t>(count_));
    for (int position = 1; position <= count_; ++position)
        decoded.emplace_back(QStringLiteral("%1/%2.jpg").arg(folder_).arg(position, 2, 10, QLatin1Char('0')),
                             "JPG");
    pictures_ = std::move(decoded);
}

const QPixmap& ImageList::ListImages(int position) const
{
    if (position < 1 || position > count_)
        throw std::out_of_range("picture position out of range");
    Load();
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
