#pragma once
// Handlers run their steps in order; a step that fails is skipped silently and the next one runs.
#include <exception>

template <class Fn> void Step(Fn&& fn) noexcept
{
    try {
        fn();
    } catch (...) {
        // Deliberately silent: no error ever reaches the user.
    }
}
