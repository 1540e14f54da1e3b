#include "platform/FrameExtents.h"
#include "platform/x11/X11.h"

#include <QWindow>

#include <algorithm>
#include <chrono>
#include <poll.h>
#include <vector>

namespace FrameExtents
{
namespace
{

// How long a window manager may take to answer: it answers at once when it is not busy, and a window
// placed without the answer is still on the screen, a little low.
constexpr auto AnswerTime = std::chrono::milliseconds(200);

// The widest frame side believed, in pixels: a title bar at three times the usual density stays well below.
constexpr std::uint32_t LargestFrameSide = 200;

using X11::Reply;

// The atoms this unit uses, asked of the server once: atoms live as long as the server.
struct Atoms {
    xcb_atom_t supportingWmCheck = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
    xcb_atom_t frameExtents = XCB_ATOM_NONE;
};

const Atoms& AtomsOf(xcb_connection_t* c)
{
    static xcb_connection_t* askedOf = nullptr;
    static Atoms atoms;
    if (askedOf == c)
        return atoms;
    const char* const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                 "_NET_FRAME_EXTENTS"};
    const auto [supportingWmCheck, supported, requestFrameExtents, frameExtents] = X11::Intern(c, names);
    atoms = {supportingWmCheck, supported, requestFrameExtents, frameExtents};
    askedOf = c;
    return atoms;
}

// The 32-bit values of a window's property (empty when it has none of that type).
std::vector<std::uint32_t> Values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

// A window manager runs: its check window names itself.
bool Managed(xcb_connection_t* c, const Atoms& atoms, xcb_window_t root)
{
    const std::vector<std::uint32_t> wm = Values(c, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW);
    return wm.size() == 1 && Values(c, wm[0], atoms.supportingWmCheck, XCB_ATOM_WINDOW) == wm;
}

bool Offers(xcb_connection_t* c, const Atoms& atoms, xcb_window_t root)
{
    const std::vector<std::uint32_t> supported = Values(c, root, atoms.supported, XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) != supported.end();
}

xcb_connection_t* Connection(QWindow* window)
{
    return window->handle() ? X11::Connection() : nullptr;
}

std::optional<QMargins> Extents(xcb_connection_t* c, const Atoms& atoms, xcb_window_t id)
{
    const std::vector<std::uint32_t> v = Values(c, id, atoms.frameExtents, XCB_ATOM_CARDINAL);
    if (v.size() != 4) // left, right, top, bottom
        return std::nullopt;
    // A frame side of thousands of pixels is no frame: placed by it, the window would leave the screen.
    if (std::any_of(v.begin(), v.end(), [](std::uint32_t side) { return side > LargestFrameSide; }))
        return std::nullopt;
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// A second connection to the same server, of this unit's own, on which the answer is awaited: the
// toolkit's connection has its own reader, and an event taken from it would be lost to the toolkit.
// Opened once, when first needed; null when the server cannot be reached a second time.
xcb_connection_t* Listener()
{
    static xcb_connection_t* const listener = []() -> xcb_connection_t* {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return nullptr;
        }
        return c;
    }();
    return listener;
}

// Sends the request on the listener, which watches the window's properties from before the request
// leaves, and waits on its socket until the window manager sets the frame or the time is up.
std::optional<QMargins> Await(xcb_connection_t* l, const Atoms& atoms, xcb_window_t id, xcb_window_t root)
{
    const std::uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(l, id, XCB_CW_EVENT_MASK, &watch);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atoms.requestFrameExtents;
    xcb_send_event(l, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // A frame set before the watch began is read here; one set later comes as an event.
    std::optional<QMargins> frame = Extents(l, atoms, id);
    const auto deadline = std::chrono::steady_clock::now() + AnswerTime;
    while (!frame && !xcb_connection_has_error(l)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(l)) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const bool answer = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                                change->window == id && change->atom == atoms.frameExtents;
            std::free(event);
            if (answer && (frame = Extents(l, atoms, id)))
                break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (frame || left.count() <= 0)
            break;
        pollfd socket{.fd = xcb_get_file_descriptor(l), .events = POLLIN, .revents = 0};
        ::poll(&socket, 1, int(left.count()));
    }
    const std::uint32_t none = 0;
    xcb_change_window_attributes(l, id, XCB_CW_EVENT_MASK, &none);
    xcb_flush(l);
    // Whatever came meanwhile is of no further use.
    while (xcb_generic_event_t* event = xcb_poll_for_event(l))
        std::free(event);
    return frame;
}

} // namespace

Answer Ask(QWindow* window)
{
    xcb_connection_t* c = Connection(window);
    if (!c)
        return {};
    const Atoms& atoms = AtomsOf(c);
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!geometry || !Managed(c, atoms, geometry->root))
        return {};
    if (!Offers(c, atoms, geometry->root))
        return {.managed = true, .frame = std::nullopt};
    // The geometry's round trip above has made sure the server knows the window, so another connection
    // can watch it.
    xcb_connection_t* listener = Listener();
    if (!listener)
        return {.managed = true, .frame = std::nullopt};
    const std::optional<QMargins> frame = Await(listener, atoms, id, geometry->root);
    if (!frame)
        return {.managed = true, .frame = std::nullopt};
    return {.managed = true, .frame = Logical(*frame, window->devicePixelRatio())};
}

std::optional<QMargins> Current(QWindow* window)
{
    xcb_connection_t* c = Connection(window);
    if (!c)
        return std::nullopt;
    const std::optional<QMargins> frame = Extents(c, AtomsOf(c), static_cast<xcb_window_t>(window->winId()));
    return frame ? std::optional(Logical(*frame, window->devicePixelRatio())) : std::nullopt;
}

} // namespace FrameExtents
