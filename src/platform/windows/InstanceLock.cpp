#include "platform/InstanceLock.h"

#include <windows.h>

// One copy per user: a named mutex in the session's own namespace (Local\). The name exists while any
// process holds a handle to it, and the system closes a process's handles however it ends, so a mutex
// left by a crash never counts.
namespace InstanceLock
{
namespace
{

constexpr wchar_t MutexName[] = L"Local\\example.orrisel.Lumenfold.OneCopy";

// The open mutex while this process holds the lock; not inherited by programs this one starts.
HANDLE held = nullptr;

} // namespace

Outcome AcquireForUser()
{
    if (held)
        return Outcome::Acquired;
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, MutexName);
    const DWORD error = ::GetLastError();
    if (!mutex) {
        // Another user's copy in the same session holds a mutex this user may not open: not this user's
        // copy, and no lock to be had.
        return Outcome::Unavailable;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return Outcome::HeldByOther;
    }
    held = mutex;
    return Outcome::Acquired;
}

bool Held()
{
    return held != nullptr;
}

void Release()
{
    if (held) {
        ::CloseHandle(held);
        held = nullptr;
    }
}

} // namespace InstanceLock
