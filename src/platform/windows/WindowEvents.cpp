#include "platform/WindowEvents.h"

// Another program cannot destroy or hide this program's windows behind Qt's back on Windows in a way Qt
// does not see: nothing is ever reported.
namespace WindowEvents
{

void Install(Handlers) {}

bool MappedOnServer(WId)
{
    return true;
}

void Map(WId) {}

} // namespace WindowEvents
