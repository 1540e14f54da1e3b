#include "reading/RandomSource.h"
#include "reading/modLumenfold.h"

#include <cmath>

namespace modLumenfold
{

void SeedFromClock()
{
    CurrentRandomSource().seedFromClock();
}

float NextRandom()
{
    return CurrentRandomSource().next();
}

short DrawReading()
{
    const float r = NextRandom();
    // Single precision throughout, as the value itself: r = 20/21 lands on 21, the largest r still gives 21.
    const float scaled = r * 21.0f;
    const float shifted = scaled + 1.0f;
    const auto index = static_cast<short>(std::floor(shifted));
    LoadCatalogue();
    return index;
}

} // namespace modLumenfold
