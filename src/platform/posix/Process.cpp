#include "platform/Process.h"

#include <cstdio>
#include <unistd.h>

namespace Process
{

void End()
{
    std::fflush(nullptr);
    ::_exit(0);
}

} // namespace Process
