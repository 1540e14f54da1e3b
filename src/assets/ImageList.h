#pragma once
// An ordered picture set addressed by position 1..count, like a classic image-list control: each
// position returns its built-in picture unscaled. A picture is decoded when it is first asked for and
// then kept: a reading shows two of the 42, and a session seldom sees them all.
//
// Every picture is built in twice: as drawn for an ordinary screen (1x) and with twice the pixels each
// way (2x, the file named with Qt's "@2x"). A screen's device pixel ratio picks one; the 2x picture carries
// its ratio, so it takes the place and logical size of the 1x one. Each density decodes on its own, so an
// ordinary screen never decodes a 2x file.
#include <QPixmap>
#include <QString>
#include <array>
#include <vector>

namespace Assets
{
// The densities the pictures, the icon and the cursors are built in.
inline constexpr int Densities = 2;
// The density drawn for a screen of this device pixel ratio, as Qt picks an "@2x" file: 1x up to a
// ratio of 1, 2x above it (1.25 and 1.5 too: fewer pixels from a finer picture rather than more from a
// coarser one).
int DensityFor(qreal devicePixelRatio);
// The file name of `path` at a density: ":/ui/icon.png" at 2 is ":/ui/icon@2x.png".
QString AtDensity(const QString& path, int density);
} // namespace Assets

class ImageList
{
public:
    // folder: the resource folder holding 01.jpg, 02.jpg, ... and 01@2x.jpg, ... (":/cards", ":/crystals").
    ImageList(const QString& folder, int count);

    // The picture for a screen of the given device pixel ratio. Throws std::out_of_range for a position
    // outside 1..Count().
    const QPixmap& ListImages(int position, qreal devicePixelRatio = 1.0) const;
    int Count() const { return count_; }

private:
    friend struct ImageListProbe; // tests look at which pictures are decoded

    QString folder_;
    int count_;
    mutable std::array<std::vector<QPixmap>, Assets::Densities> pictures_;
};

namespace Assets
{
inline constexpr int PictureCount = 21;
ImageList MakeCardSet();    // IMGCard
ImageList MakeCrystalSet(); // IMGGems
// 32 x 32 logical pixels, at the density for the ratio.
QPixmap AppIcon(qreal devicePixelRatio = 1.0);
// The icon of every window, at the densities the application's screens need: the window system hands
// the larger one to task bars and window lists.
QIcon WindowIcon();
// Loads the JPEG reader (a plugin) without decoding anything.
void PrepareDecoder();
// 32 x 32 logical pixels at the ratio (below 1 as at 1): the drawn hand at 1x and 2x, others made
// from it.
QPixmap HandCursorImage(bool monochrome, qreal devicePixelRatio = 1.0);
} // namespace Assets
