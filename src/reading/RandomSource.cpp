/*
 * Random floats come from one process-wide twister seeded by time of day; CurrentRandomSource
 * holds the seed and draw callbacks in force, and ResetRandomSource restores the program's own.
 */
#include "reading/RandomSource.h"

#include <chrono>

namespace modLumenfold
{

void RandomGenerator::Seed(std::uint32_t seed)
{
    engine_.seed(seed);
}

void RandomGenerator::SeedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // A day has 86,400,000,000 microseconds, a 37-bit value, so the shift folds its top bits into
    // the low 32 before truncation.
    const auto ofDay = static_cast<std::uint64_t>(micros % (24LL * 3600 * 1000000));
    Seed(static_cast<std::uint32_t>(ofDay ^ (ofDay >> 32)));
}

float UnitInterval(std::uint32_t bits)
{
    // Example: bits 0xFFFFFFFF keep 16777215, giving 1 - 2^-24, the largest result.
    return static_cast<float>(bits >> 8) * 0x1.0p-24f;
}

float RandomGenerator::Next()
{
    return UnitInterval(engine_());
}

RandomSource ProgramRandomSource()
{
    static RandomGenerator generator; // unseeded until start-up calls SeedFromClock
    return {[] { generator.SeedFromClock(); }, [] { return generator.Next(); }};
}

RandomSource& CurrentRandomSource()
{
    static RandomSource source = ProgramRandomSource();
    return source;
}

void ResetRandomSource()
{
    CurrentRandomSource() = ProgramRandomSource();
}

} // namespace modLumenfold
