#pragma once
// An ordered picture set addressed by position 1..count, like a classic image-list control: each
// position returns its built-in picture unscaled. The pictures are decoded once, all together, by
// Load() or by the first lookup, whichever comes first, and then kept in memory.
#include <QPixmap>
#include <QString>
#include <vector>

class ImageList
{
public:
    // folder: the resource folder holding 01.jpg, 02.jpg, ... (":/cards", ":/crystals").
    ImageList(const QString& folder, int count);

    // Decodes every picture of the set; later calls do nothing.
    void Load() const;
    bool IsLoaded() const { return !pictures_.empty(); }

    // Throws std::out_of_range for a position outside 1..Count().
    const QPixmap& ListImages(int position) const;
    int Count() const { return count_; }

private:
    QString folder_;
    int count_;
    mutable std::vector<QPixmap> pictures_;
};

namespace Assets
{
inline constexpr int PictureCount = 21;
ImageList MakeCardSet();    // IMGCard
ImageList MakeCrystalSet(); // IMGGems
QPixmap AppIcon();          // 32 x 32
QPixmap HandCursorImage(bool monochrome);
} // namespace Assets
