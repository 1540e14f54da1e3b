#include "platform/WindowSystem.h"

// Windows has one window system and keeps no base folders in the environment: nothing to settle.
namespace WindowSystem
{

void IgnoreRelativeBaseFolders() {}

bool Choose()
{
    return false;
}

// The desktop is always there for a program the user started.
bool DisplayOpens()
{
    return true;
}

QByteArray AccessibilityBusOnDisplay()
{
    return {};
}

void ForgetChoice() {}

} // namespace WindowSystem
