#include "platform/WindowSystem.h"

#include <QByteArray>
#include <QtGlobal>
#include <xcb/xcb.h>

namespace WindowSystem
{

bool DisplayOpens()
{
    // Only when X11 is the one window system Qt will try: a list ("xcb;wayland") goes on to the next,
    // and a Wayland session without a choice is Qt's own to settle.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11Only = platform == "xcb" || platform.startsWith("xcb:") ||
                         (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                          qgetenv("XDG_SESSION_TYPE") != "wayland");
    if (!x11Only)
        return true;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool opened = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    if (!opened) {
        const QByteArray name = qgetenv("DISPLAY");
        if (name.isEmpty())
            qCritical("Cannot start: no X display is set (DISPLAY is empty).");
        else
            qCritical("Cannot start: the X display \"%s\" cannot be opened.", name.constData());
    }
    return opened;
}

} // namespace WindowSystem
