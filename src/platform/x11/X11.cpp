/*
 * Gives the program the toolkit's X connection and interns atom names in one batch.
 */
#include "platform/x11/X11.h"

#include <QGuiApplication>

#include <cstring>
#include <vector>

namespace X11
{

xcb_connection_t* Connection()
{
    // qGuiApp is null before the application object exists; the native interface is null off X11.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

void Intern(xcb_connection_t* c, std::span<const char* const> names, std::span<xcb_atom_t> atoms,
            bool onlyExisting)
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    // All requests go out before any reply is read, so they share one round trip.
    for (const char* name : names)
        cookies.push_back(xcb_intern_atom(c, onlyExisting, std::uint16_t(std::strlen(name)), name));
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr), &std::free);
        // Names beyond the atoms' length are still asked; their answers are dropped.
        if (i < atoms.size())
            atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
}

} // namespace X11
