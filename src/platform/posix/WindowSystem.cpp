#include "platform/WindowSystem.h"

#include <QByteArray>
#include <QDir>
#include <QString>

namespace WindowSystem
{

void IgnoreRelativeBaseFolders()
{
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && !QDir::isAbsolutePath(value))
            qunsetenv(name);
    }
}

bool Choose()
{
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !wayland || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // Wayland next: a DISPLAY left over from another session (after ssh or su) may name no X server, or
    // one that refuses this program, and Qt then goes on to the next platform of the list.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
}

void ForgetChoice()
{
    qunsetenv("QT_QPA_PLATFORM");
}

} // namespace WindowSystem
