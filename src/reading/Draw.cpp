#include "reading/modLumenfold.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <random>

namespace modLumenfold
{
namespace
{

std::mt19937& generator()
{
    static std::mt19937 engine; // unseeded until start-up calls SeedFromClock
    return engine;
}

std::deque<float>& fixedValues()
{
    static std::deque<float> values;
    return values;
}

} // namespace

void SeedFromClock()
{
    // Time of day to the microsecond, so two seedings a moment apart give different sequences.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    const auto ofDay = static_cast<std::uint64_t>(micros % (24LL * 3600 * 1000000));
    generator().seed(static_cast<std::uint32_t>(ofDay ^ (ofDay >> 32)));
}

float NextRandom()
{
    if (!fixedValues().empty()) {
        const float r = fixedValues().front();
        fixedValues().pop_front();
        return r;
    }
    // 24 random bits fill a float's mantissa exactly, so the result can never round up to 1.0.
    return static_cast<float>(generator()() >> 8) * 0x1.0p-24f;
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

namespace testing
{

void FixNextRandom(std::initializer_list<float> values)
{
    fixedValues().insert(fixedValues().end(), values.begin(), values.end());
}

void ClearFixedRandom()
{
    fixedValues().clear();
}

void Seed(std::uint32_t seed)
{
    generator().seed(seed);
}

} // namespace testing
} // namespace modLumenfold
