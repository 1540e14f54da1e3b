#pragma once
// An ordered picture set addressed by position 1..count, like a classic image-list control: each
// position returns its built-in picture unscaled. Each picture is decoded once and then kept in memory;
// LoadNext() decodes them a piece at a time, and a lookup decodes whatever is still missing first.
#include <QPixmap>
#include <QString>
#include <vector>

class ImageList
{
public:
    // folder: the resource folder holding 01.jpg, 02.jpg, ... (":/cards", ":/crystals").
    ImageList(const QString& folder, int count);

    // Decodes the next picture not yet decoded; returns whether any remain.
    bool LoadNext() const;
    // Decodes every picture not yet decoded.
    void Load() const;
    bool IsLoaded() const { return decoded_ == count_; }

    // Throws std::out_of_range for a position outside 1..Count().
    const QPixmap& ListImages(int position) const;
    int Count() const { return count_; }

private:
    QString folder_;
    int count_;
    mutable int decoded_ = 0;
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
