/*
 * Defines the four catalogue text tables and their bounds-checked indexing; the writable
 * operator[] reuses the const one's range check, so both throw alike.
 */
#include "reading/modLumenfold.h"

#include <stdexcept>

namespace modLumenfold
{

TextTable CardNames;
TextTable CardMeanings;
TextTable CrystalNames;
TextTable CrystalDescriptions;

const QString& TextTable::operator[](int index) const
{
    if (index < 0 || index >= CatalogueSize)
        throw std::out_of_range("catalogue index out of range");
    return slots_[static_cast<std::size_t>(index)];
}

QString& TextTable::operator[](int index)
{
    return const_cast<QString&>(static_cast<const TextTable&>(*this)[index]);
}

} // namespace modLumenfold
