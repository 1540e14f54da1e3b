#pragma once
// An ordered picture set addressed by position 1..count, like a classic image-list control: each
// position returns its built-in picture unscaled. All pictures are decoded once, when the set is made.
#include <QPixmap>
#include <QString>
#include <vector>

class ImageList
{
public:
    // folder: the resource folder holding 01.jpg, 02.jpg, ... (":/cards", ":/crystals").
    ImageList(const QString& folder, int count);

    // Throws std::out_of_range for a position outside 1..Count().
    const QPixmap& ListImages(int position) const;
    int Count() const { return static_cast<int>(pictures_.size()); }

private:
    std::vector<QPixmap> pictures_;
};

namespace Assets
{
inline constexpr int PictureCount = 21;
ImageList MakeCardSet();    // IMGCard
ImageList MakeCrystalSet(); // IMGGems
QPixmap AppIcon();          // 32 x 32
QPixmap HandCursorImage(bool monochrome);
} // namespace Assets
