#include "platform/WindowSystem.h"

// Windows has one window system and keeps no base folders in the environment: nothing to settle.
namespace WindowSystem
{

void IgnoreRelativeBaseFolders() {}

bool Choose(int, char**)
{
    return false;
}

void ForgetChoice() {}

} // namespace WindowSystem
