#include "ui/Shutdown.h"

#include "shell/services/Platform.h"
#include "shell/services/Settings.h"
#include "shell/services/Steps.h"
#include "ui/Form.h"

namespace modHelp
{

void UnloadAllAndEnd()
{
    // The process ends inside the innermost request; the depth and flag only matter where the end is
    // stood in for (tests), so that an outer request does not end the process a second time.
    static int depth = 0;
    static bool ended = false;
    if (depth == 0)
        ended = false;
    ++depth;
    for (FormLife* window : FormLife::All())
        Step([window] { window->Unload(); });
    if (!ended) {
        ended = true;
        Step(FlushSettings);
        Platform::EndProcess();
    }
    --depth;
}

} // namespace modHelp
