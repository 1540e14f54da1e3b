#pragma once
// Fixes the draw for a test: the next values NextRandom gives, before it goes back to the program's
// generator (seeding from the clock still seeds that one). ClearFixedRandom() forgets what is left and
// puts the program's source back; StandInDesktop does it after every window test.
#include "reading/RandomSource.h"

#include <deque>
#include <initializer_list>

inline std::deque<float>& FixedRandomValues()
{
    static std::deque<float> values;
    return values;
}

inline void FixNextRandom(std::initializer_list<float> values)
{
    FixedRandomValues().insert(FixedRandomValues().end(), values.begin(), values.end());
    modLumenfold::CurrentRandomSource().next = [] {
        std::deque<float>& fixed = FixedRandomValues();
        if (fixed.empty())
            return modLumenfold::ProgramRandomSource().next();
        const float r = fixed.front();
        fixed.pop_front();
        return r;
    };
}

inline void ClearFixedRandom()
{
    FixedRandomValues().clear();
    modLumenfold::ResetRandomSource();
}
