#pragma once
// Where the random values of the process come from. The program draws every value from one generator,
// seeded from the clock; a test or a tool puts a source of its own in (fixed values, a generator with a
// known seed) and calls ResetRandomSource() afterwards.
#include <cstdint>
#include <functional>
#include <random>

namespace modLumenfold
{

// A 32-bit output of the generator as a single-precision value 0 <= r < 1: its top 24 bits fill a
// float's mantissa exactly, so the result can never round up to 1.0.
float UnitInterval(std::uint32_t bits);

// Uniform single-precision values 0 <= r < 1. Unseeded, it gives the twister's default sequence.
class RandomGenerator
{
public:
    void Seed(std::uint32_t seed);
    // The time of day to the microsecond, so two seedings a moment apart give different sequences.
    void SeedFromClock();
    float Next();

private:
    std::mt19937 engine_;
};

struct RandomSource {
    std::function<void()> seedFromClock; // behind SeedFromClock
    std::function<float()> next;         // behind NextRandom
};

// The program's own source: the one process-wide generator.
RandomSource ProgramRandomSource();
// The source in force.
RandomSource& CurrentRandomSource();
void ResetRandomSource();

} // namespace modLumenfold
