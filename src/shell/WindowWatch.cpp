#include "shell/WindowWatch.h"

#include "ui/Form.h"
#include "ui/Shutdown.h"
#include "ui/X11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace WindowWatch
{
namespace
{

// How long after an unmap the window is looked at again: a window manager that minimises a window unmaps
// it and marks it minimised in the same moment, and the toolkit's own hide-and-show passes.
constexpr int UnmapSettleMs = 250;

QWidget* WindowWithId(WId id)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->testAttribute(Qt::WA_WState_Created) && window->internalWinId() == id)
            return window;
    return nullptr;
}

FormLife* FormOf(const QWidget* window)
{
    for (FormLife* form : FormLife::All())
        if (&form->Widget() == window)
            return form;
    return nullptr;
}

// The answer the user gives by Esc: a message box's escape button, else the dialog's own cancel
// (About's is its OK).
void Dismiss(QDialog* dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->escapeButton())
        box->escapeButton()->click();
    else
        dialog->reject();
}

bool MappedOnServer(WId id)
{
    xcb_connection_t* connection = X11::Connection();
    if (!connection)
        return true;
    const X11::Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, xcb_window_t(id)),
                                        nullptr),
        &std::free);
    // A window that is gone altogether is the destroy watch's business.
    return !reply || reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

class Watch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_DESTROY_NOTIFY:
            Destroyed(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        case XCB_UNMAP_NOTIFY: {
            const WId gone = reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window;
            // Looked at once the toolkit has seen the unmap too and any minimising is known.
            QTimer::singleShot(UnmapSettleMs, qApp, [gone] { Unmapped(gone); });
            break;
        }
        default:
            break;
        }
        return false;
    }
};

} // namespace

void Install()
{
    static Watch watch;
    QCoreApplication::instance()->installNativeEventFilter(&watch);
}

void Destroyed(WId id)
{
    QWidget* window = WindowWithId(id);
    if (!window)
        return;
    const FormLife* form = FormOf(window);
    // The program's own unloads destroy windows too, but only after they have left the collection.
    if (form && form->IsUnloading())
        return;
    // Never from inside the toolkit's event handling: the dismissal ends a modal loop, the shutdown the
    // process.
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        QTimer::singleShot(0, dialog, [dialog] { Dismiss(dialog); });
    } else if (form) {
        QTimer::singleShot(0, [] { modHelp::UnloadAllAndEnd(); });
    } else {
        QTimer::singleShot(0, window, [window] { window->close(); });
    }
}

void Unmapped(WId id)
{
    QWidget* window = WindowWithId(id);
    if (!window || !window->isVisible() || window->isMinimized() || MappedOnServer(id))
        return;
    if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) {
        window->close();
        return;
    }
    if (xcb_connection_t* connection = X11::Connection()) {
        xcb_map_window(connection, xcb_window_t(id));
        xcb_flush(connection);
    }
}

} // namespace WindowWatch
