#pragma once
// The 21 crystal pictures: each stone softly lit on a dark ground.
#include <QImage>
#include <QString>

namespace artgen
{

inline constexpr int CrystalCount = 21;

// position 1..21
QString CrystalName(int position);
// Side length of the square picture: 134, except Obsidian's 135.
int CrystalSide(int position);
// density as for DrawCard: 2 draws the same stone with twice the pixels each way.
QImage DrawCrystal(int position, int density = 1);

} // namespace artgen
