/*
 * Hands the X server's destroy and unmap notifications to callbacks the program supplies, and asks
 * or tells the server directly whether a window is mapped. The filter only watches: events reach
 * the toolkit as they would without it.
 */
#include "platform/WindowEvents.h"
#include "platform/x11/X11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

namespace WindowEvents
{
namespace
{

class Watch : public QAbstractNativeEventFilter
{
public:
    Handlers handlers;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks an event sent with SendEvent; masking it treats sent
        // and server-made notifications alike.
        switch (event->response_type & 0x7f) {
        case XCB_DESTROY_NOTIFY:
            // An empty handler is skipped, so a program may install just one.
            if (handlers.destroyed)
                handlers.destroyed(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        case XCB_UNMAP_NOTIFY:
            if (handlers.unmapped)
                handlers.unmapped(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
            break;
        default:
            break;
        }
        // Returning false leaves every event to the toolkit.
        return false;
    }
};

} // namespace

void Install(Handlers handlers)
{
    // One filter for the program; a later Install replaces its handlers.
    static Watch watch;
    watch.handlers = std::move(handlers);
    QCoreApplication::instance()->installNativeEventFilter(&watch);
}

bool MappedOnServer(WId id)
{
    xcb_connection_t* connection = X11::Connection();
    // Without an X connection the window counts as mapped.
    if (!connection)
        return true;
    const X11::Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, xcb_window_t(id)),
                                        nullptr),
        &std::free);
    // A failed query also counts as mapped; only an UNMAPPED answer gives false.
    return !reply || reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

void Map(WId id)
{
    if (xcb_connection_t* connection = X11::Connection()) {
        xcb_map_window(connection, xcb_window_t(id));
        // Flushed so the request leaves now.
        xcb_flush(connection);
    }
}

} // namespace WindowEvents
