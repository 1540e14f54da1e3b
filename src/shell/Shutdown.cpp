#include "shell/modHelp.h"

#include "shell/Desktop.h"
#include "shell/Settings.h"
#include "shell/Steps.h"

namespace modHelp
{
namespace
{

void (*windowUnloader)() = nullptr;

} // namespace

void SetWindowUnloader(void (*unloadAll)())
{
    windowUnloader = unloadAll;
}

void UnloadAllAndEnd()
{
    // The process ends inside the innermost request; the depth and flag only matter where the end is
    // stood in for (tests), so that an outer request does not end the process a second time.
    static int depth = 0;
    static bool ended = false;
    if (depth == 0)
        ended = false;
    ++depth;
    if (windowUnloader)
        windowUnloader();
    if (!ended) {
        ended = true;
        Step(FlushSettings);
        Desktop::EndProcess();
    }
    --depth;
}

} // namespace modHelp
