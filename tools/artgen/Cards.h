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
QImage DrawCard(int position);

} // namespace artgen
