#include "reading/modLumenfold.h"

namespace modLumenfold {

// Temporary: the names only, until the texts are written.
void LoadCatalogue()
{
    static const char* const cardNames[CatalogueSize] = {
        "Fool",     "Magician",   "Priestess", "Empress",    "Emperor", "Hierophant", "Lovers", "Chariot",
        "Strength", "Hermit",     "Wheel",     "Justice",    "Hanged Man", "Death",   "Temperance", "Devil",
        "Tower",    "Star",       "Moon",      "Sun",        "Judgment", "World"};
    static const char* const crystalNames[CatalogueSize] = {
        "Green Tourmaline", "Quartz Crystal", "Agate Geode", "Emerald",    "Carnelian", "Diamond",
        "Ruby",             "Pyrite",         "Tiger Eye",   "Peridot",    "Jade",      "Petrified Wood",
        "Moss Agate",       "Obsidian",       "Kunzite",     "Tektite",    "Lodestone", "Moldavite",
        "Moonstone",        "Amber",          "Amethyst",    "Turquoise"};
    for (int i = 0; i < CatalogueSize; ++i)
        CardNames[i] = QString::fromLatin1(cardNames[i]);
    for (int i = 0; i < CatalogueSize; ++i)
        CrystalNames[i] = QString::fromLatin1(crystalNames[i]);
}

} // namespace modLumenfold
