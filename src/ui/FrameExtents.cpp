/*
 * Asks an X11 window manager for the width of the frame it draws around a window, using the
 * extended window manager hints. Ask checks that a manager runs and supports
 * _NET_REQUEST_FRAME_EXTENTS. It then sends that request and polls _NET_FRAME_EXTENTS for up to
 * AnswerTime. Current only reads the property as it stands. Both return nothing for a window
 * without a native handle.
 */
#include "ui/FrameExtents.h"
#include "ui/X11.h"

#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace FrameExtents
{
namespace
{

// How long a window manager may take to answer: it answers at once when it is not busy, and a window
// placed without the answer is still on the screen, a little low.
constexpr auto AnswerTime = std::chrono::milliseconds(200);

using X11::Reply;

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    // Blocks for a round trip to the server; a failed lookup gives XCB_ATOM_NONE.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property (empty when it has none of that type).
std::vector<std::uint32_t> Values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type)
{
    // Reads at most 1024 32-bit values from offset 0. A reply with another type or format counts
    // as no value.
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, so 16 bytes give four values.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

// A window manager runs: its check window names itself.
bool Managed(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> wm = Values(c, root, check, XCB_ATOM_WINDOW);
    // The root must name one check window, and that window must name itself in the same property.
    // A check window that no longer does this fails the test.
    return wm.size() == 1 && Values(c, wm[0], check, XCB_ATOM_WINDOW) == wm;
}

bool Offers(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request)
{
    const std::vector<std::uint32_t> supported = Values(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

xcb_connection_t* Connection(QWindow* window)
{
    return window->handle() ? X11::Connection() : nullptr;
}

std::optional<QMargins> Extents(xcb_connection_t* c, xcb_window_t id)
{
    const std::vector<std::uint32_t> v = Values(c, id, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (v.size() != 4) // left, right, top, bottom
        return std::nullopt;
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // So 4,4,24,4 becomes left 4, top 24, right 4, bottom 4.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

} // namespace

Answer Ask(QWindow* window)
{
    xcb_connection_t* c = Connection(window);
    if (!c)
        return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    // No geometry or no running manager leaves an empty Answer.
    if (!geometry || !Managed(c, geometry->root))
        return {};
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!Offers(c, geometry->root, request))
        return {.managed = true, .frame = std::nullopt};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Client messages meant for the manager go to the root with the substructure masks. This also
    // covers windows it has not framed yet.
    xcb_send_event(c, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // Flushed so the request is sent before polling starts.
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + AnswerTime;
    // The property is read at least once. Each pass sleeps a millisecond, so the calling thread
    // can block for up to AnswerTime.
    do {
        if (const std::optional<QMargins> frame = Extents(c, id))
            return {.managed = true, .frame = frame};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return {.managed = true, .frame = std::nullopt};
}

std::optional<QMargins> Current(QWindow* window)
{
    xcb_connection_t* c = Connection(window);
    return c ? Extents(c, static_cast<xcb_window_t>(window->winId())) : std::nullopt;
}

} // namespace FrameExtents
