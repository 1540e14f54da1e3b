#include "platform/SessionBus.h"

// Windows has no session bus: nothing to settle.
namespace SessionBus
{

void Settle() {}

} // namespace SessionBus
