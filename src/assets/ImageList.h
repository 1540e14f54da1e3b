#pragma once
// An ordered picture set addressed by position 1..count, like a classic image-list control: each
// position returns its built-in picture unscaled. A picture is decoded when it is first asked for and
// then kept: a reading shows two of the 42, and a session seldom sees them all.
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
    int Count() const { return count_; }

private:
    friend struct ImageListProbe; // tests look at which pictures are decoded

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
// Loads the JPEG reader (a plugin) without decoding anything.
void PrepareDecoder();
QPixmap HandCursorImage(bool monochrome);
} // namespace Assets
