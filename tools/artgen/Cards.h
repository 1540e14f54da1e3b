#pragma once
// The faces of the 21 major-arcana cards: a framed field with the Roman numeral above, the name below
// and the card's emblem between.
#include <QImage>
#include <QString>

namespace artgen
{

inline constexpr int CardWidth = 142;
inline constexpr int CardHeight = 250;
inline constexpr int CardCount = 21;

// position 1..21
QString CardName(int position);
QString RomanNumeral(int number);
// density 1: the picture the program shows on an ordinary screen; 2: the same card drawn with twice the
// pixels each way, for screens at twice the density.
QImage DrawCard(int position, int density = 1);

} // namespace artgen
