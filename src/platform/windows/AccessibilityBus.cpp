#include "platform/AccessibilityBus.h"

// Windows has no accessibility bus: its screen readers talk to the program through the system.
namespace AccessibilityBus
{

void Settle() {}

} // namespace AccessibilityBus
