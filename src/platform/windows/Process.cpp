#include "platform/Process.h"

#include <cstdio>
#include <windows.h>

namespace Process
{

void End()
{
    std::fflush(nullptr);
    // At once, as _exit ends a process elsewhere: no DLL is told to clean up, nothing pending runs.
    ::TerminateProcess(::GetCurrentProcess(), 0);
    ::ExitProcess(0); // not reached
}

} // namespace Process
