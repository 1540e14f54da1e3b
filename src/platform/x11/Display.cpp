#include "platform/WindowSystem.h"
#include "platform/x11/X11.h"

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

QByteArray AccessibilityBusOnDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    QByteArray address;
    if (!xcb_connection_has_error(c)) {
        // Only a bus some client announced: the name is not made for the asking.
        const char* const names[] = {"AT_SPI_BUS"};
        const xcb_atom_t atom = X11::Intern(c, names, true)[0];
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (; screens.rem && screenNumber > 0; --screenNumber)
            xcb_screen_next(&screens);
        const xcb_screen_t* screen = screens.rem ? screens.data : nullptr;
        if (atom != XCB_ATOM_NONE && screen) {
            // As much of it as Qt reads.
            const X11::Reply<xcb_get_property_reply_t> value(
                xcb_get_property_reply(
                    c, xcb_get_property(c, false, screen->root, atom, XCB_ATOM_STRING, 0, 128), nullptr),
                &std::free);
            if (value)
                address = QByteArray(static_cast<const char*>(xcb_get_property_value(value.get())),
                                     xcb_get_property_value_length(value.get()));
        }
    }
    xcb_disconnect(c);
    return address;
}

} // namespace WindowSystem
