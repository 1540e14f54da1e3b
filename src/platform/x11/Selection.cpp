#include "platform/Selection.h"
#include "platform/x11/X11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <array>
#include <map>

// The toolkit reads a selection by asking its holder and then waiting, with every other event held
// back, up to five seconds per request (and a paste makes several). Here the request goes out on the
// toolkit's own connection to the X server from a window of its own, and the answers (SelectionNotify,
// then PropertyNotify for each piece of an incremental transfer) are picked out of the toolkit's event
// stream as they come, with a deadline for each.
namespace Selection
{
namespace
{

// Far more than any box holds; a holder that sends more is cut off there.
constexpr qsizetype MostBytes = 16 * 1024 * 1024;

bool OwnText(QClipboard::Mode mode)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
}

// One paste under way: its own window, which the answers name, and what came so far.
class Request : public QObject
{
public:
    Request(QObject* parent, QObject* receiver, Take take)
        : QObject(parent), receiver(receiver), take(std::move(take))
    {
        deadline.setSingleShot(true);
    }

    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t selection = XCB_ATOM_NONE;
    std::size_t target = 0;          // the format asked for, in Reader::targets_
    xcb_atom_t type = XCB_ATOM_NONE; // the format the text came in
    bool incremental = false;        // the text comes in pieces (INCR)
    QByteArray bytes;
    QPointer<QObject> receiver;
    Take take;
    QTimer deadline;
};

class Reader : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit Reader(xcb_connection_t* connection)
        : QObject(QCoreApplication::instance()), connection_(connection)
    {
        const char* const names[] = {"CLIPBOARD", "INCR", "LUMENFOLD_PASTE", "UTF8_STRING"};
        const auto [clipboard, incr, property, utf8] = X11::Intern(connection, names);
        clipboard_ = clipboard;
        incr_ = incr;
        property_ = property;
        // UTF-8 first, which every current program offers; Latin-1 for the old ones.
        targets_ = {utf8, XCB_ATOM_STRING};
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    xcb_connection_t* Connection() const { return connection_; }

    xcb_atom_t SelectionAtom(QClipboard::Mode mode) const
    {
        return mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : clipboard_;
    }

    void Start(QClipboard::Mode mode, QObject* receiver, Take take)
    {
        auto* request = new Request(this, receiver, std::move(take));
        request->selection = SelectionAtom(mode);
        request->window = xcb_generate_id(connection_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, request->window, root_, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        QObject::connect(&request->deadline, &QTimer::timeout, request,
                         [this, request] { Finish(request, QString()); });
        pending_[request->window] = request;
        Ask(request);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (pending_.empty() || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            Request* request = Find(notify->requestor);
            if (!request)
                return false;
            if (notify->selection == request->selection && notify->target == targets_[request->target] &&
                !request->incremental)
                Answered(request, notify->property);
            return true;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            Request* request = Find(notify->window);
            if (!request)
                return false;
            // The holder puts each piece of an incremental transfer in the property; an empty one ends it.
            if (request->incremental && notify->atom == property_ && notify->state == XCB_PROPERTY_NEW_VALUE)
                NextPiece(request);
            return true;
        }
        default:
            return false;
        }
    }

private:
    Request* Find(xcb_window_t window) const
    {
        const auto found = pending_.find(window);
        return found == pending_.end() ? nullptr : found->second;
    }

    void Ask(Request* request)
    {
        xcb_convert_selection(connection_, request->window, request->selection, targets_[request->target],
                              property_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
        request->deadline.start(Patience);
    }

    // Reads the property and deletes it, which tells an incremental holder to send the next piece.
    X11::Reply<xcb_get_property_reply_t> ReadProperty(Request* request)
    {
        const uint32_t words = uint32_t((MostBytes - request->bytes.size()) / 4 + 1);
        return {xcb_get_property_reply(connection_,
                                       xcb_get_property(connection_, 1, request->window, property_,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, words),
                                       nullptr),
                &std::free};
    }

    void Append(Request* request, const xcb_get_property_reply_t& reply)
    {
        if (request->type == XCB_ATOM_NONE)
            request->type = reply.type;
        request->bytes.append(static_cast<const char*>(xcb_get_property_value(&reply)),
                              xcb_get_property_value_length(&reply));
    }

    void Answered(Request* request, xcb_atom_t property)
    {
        if (property == XCB_ATOM_NONE) {
            // Refused (or nobody holds the selection): the next format, if any.
            if (++request->target < targets_.size())
                return Ask(request);
            return Finish(request, QString());
        }
        const auto reply = ReadProperty(request);
        if (!reply)
            return Finish(request, QString());
        if (reply->type == incr_) {
            request->incremental = true;
            request->deadline.start(Patience);
            xcb_flush(connection_);
            return;
        }
        Append(request, *reply);
        Finish(request, Text(*request));
    }

    void NextPiece(Request* request)
    {
        const auto reply = ReadProperty(request);
        xcb_flush(connection_);
        if (!reply)
            return Finish(request, QString());
        if (xcb_get_property_value_length(reply.get()) == 0)
            return Finish(request, Text(*request));
        Append(request, *reply);
        if (request->bytes.size() >= MostBytes)
            return Finish(request, Text(*request));
        request->deadline.start(Patience);
    }

    QString Text(const Request& request) const
    {
        if (request.type == XCB_ATOM_STRING)
            return QString::fromLatin1(request.bytes);
        return QString::fromUtf8(request.bytes);
    }

    void Finish(Request* request, const QString& text)
    {
        pending_.erase(request->window);
        request->deadline.stop();
        // A holder that answers after this finds the window gone; so do its late pieces.
        xcb_destroy_window(connection_, request->window);
        xcb_flush(connection_);
        if (request->receiver && request->take)
            request->take(text);
        request->deleteLater();
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE;
    xcb_atom_t incr_ = XCB_ATOM_NONE;
    xcb_atom_t property_ = XCB_ATOM_NONE;
    std::array<xcb_atom_t, 2> targets_{};
    std::map<xcb_window_t, Request*> pending_;
};

// The one reader, made on first use, going with the application object.
Reader* TheReader(xcb_connection_t* connection)
{
    static QPointer<Reader> reader;
    if (!reader || reader->Connection() != connection)
        reader = new Reader(connection);
    return reader;
}

} // namespace

void ReadText(QClipboard::Mode mode, QObject* receiver, Take take)
{
    xcb_connection_t* connection = X11::Connection();
    if (!connection || mode == QClipboard::FindBuffer || OwnText(mode)) {
        // No other program to wait on: the toolkit answers from what it has.
        take(QGuiApplication::clipboard()->text(mode));
        return;
    }
    TheReader(connection)->Start(mode, receiver, std::move(take));
}

bool MayHoldText(QClipboard::Mode mode)
{
    xcb_connection_t* connection = X11::Connection();
    if (!connection || mode == QClipboard::FindBuffer || OwnText(mode)) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
        return data && data->hasText();
    }
    const X11::Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, TheReader(connection)->SelectionAtom(mode)),
            nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace Selection
