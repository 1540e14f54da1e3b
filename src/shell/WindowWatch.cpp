#include "shell/WindowWatch.h"

#include "ui/Form.h"
#include "ui/Shutdown.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>
#include <xcb/xcb.h>

namespace WindowWatch
{
namespace
{

class Watch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        // The program's own unloads destroy windows too, but only after they have left the collection.
        for (FormLife* window : FormLife::All()) {
            if (!window->IsUnloading() && window->Widget().internalWinId() == gone) {
                // Not from inside the toolkit's event handling: the shutdown ends the process.
                QTimer::singleShot(0, [] { modHelp::UnloadAllAndEnd(); });
                break;
            }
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

} // namespace WindowWatch
