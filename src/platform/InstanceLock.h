#pragma once
// The lock that keeps one copy of the program per user. The system drops it whenever the holder ends,
// however it ends, so a lock left by a crash never counts.
namespace InstanceLock
{

enum class Outcome {
    Acquired,    // this process holds the lock until it ends
    HeldByOther, // another live process holds it: another copy runs
    Unavailable, // no lock could be had anywhere; the program runs unguarded
};

// Takes the user's lock in the system's own way. Only a lock that a live process provably holds means
// another copy.
[[nodiscard]] Outcome AcquireForUser();

// Whether this process holds the lock.
bool Held();
// Gives up the lock this process holds (if any); for tests, which acquire more than once.
void Release();

} // namespace InstanceLock
