#pragma once
// The application icon and the pointing-hand cursor, as palette images.
#include <QImage>
#include <QPoint>

namespace artgen
{

// The tip of the index finger; the cursor's hot spot.
inline constexpr QPoint HandHotSpot{12, 2};

// 32 x 32 times density (1 or 2), at most 256 palette entries (some partly transparent at the rim).
QImage DrawIcon(int density = 1);
// The same icon for desktop menus and software centres, `size` x `size` (at most 128), full colour.
QImage DrawLargeIcon(int size);
// The same icon drawn at `side` x `side` pixels (not scaled from another size), full colour with alpha:
// the images of the Windows .ico.
QImage DrawIconAtSize(int side);
// 32 x 32 white hand with a black outline; 16 colours or, when monochrome, black and white; every other
// pixel fully transparent. Density 2: the same hand, 64 x 64, its stepped edges drawn as slopes.
QImage DrawHand(bool monochrome, int density = 1);

// Reduces an ARGB image to at most `maxColours` palette entries by median cut.
QImage ToPalette(const QImage& image, int maxColours);

} // namespace artgen
