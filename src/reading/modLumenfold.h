#pragma once
// The catalogue of the 22 major-arcana cards with their crystals, and the draw of a reading.
#include <QString>
#include <array>

namespace modLumenfold
{

inline constexpr int CatalogueSize = 22;

// 22 text slots, indices 0 to 21. An index outside that range throws std::out_of_range, which the
// caller's step may skip; it is never undefined behaviour.
class TextTable
{
public:
    const QString& operator[](int index) const;
    QString& operator[](int index);

private:
    std::array<QString, CatalogueSize> slots_;
};

extern TextTable CardNames;
extern TextTable CardMeanings;
extern TextTable CrystalNames;
extern TextTable CrystalDescriptions;

// Fills all 88 slots with the built-in texts: card names, card meanings, crystal names, crystal
// descriptions, each for 0 to 21. Loading again leaves the tables as they were.
void LoadCatalogue();

// The one random sequence of the process (reading/RandomSource.h says where it comes from).
void SeedFromClock();
// 0 <= r < 1, never 1.0.
float NextRandom();
// The reading index 1 to 21; the catalogue is loaded when it returns.
short DrawReading();

} // namespace modLumenfold
