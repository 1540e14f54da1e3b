#include "platform/WindowSystem.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#ifdef LUMENFOLD_WAYLAND_SCALE
#include <algorithm>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <vector>
#include <wayland-client.h>
#endif

namespace WindowSystem
{
namespace
{

#ifdef LUMENFOLD_WAYLAND_SCALE
// The largest scale of the compositor's outputs, asked of it directly (Xwayland does not tell it: a
// scaled desktop shows its X11 programs doubled); 0 when no compositor answers within a moment.
constexpr auto AnswerTime = std::chrono::milliseconds(300);

struct Asked {
    int scale = 1;
    std::vector<wl_output*> outputs;
    bool synced = false;
};

const wl_output_listener OutputListener{
    .geometry = [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                   int32_t) {},
    .mode = [](void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {},
    .done = [](void*, wl_output*) {},
    .scale =
        [](void* data, wl_output*, int32_t factor) {
            auto* asked = static_cast<Asked*>(data);
            asked->scale = std::max(asked->scale, int(factor));
        },
    .name = nullptr,
    .description = nullptr,
};

const wl_registry_listener RegistryListener{
    .global =
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
            if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2)
                return;
            auto* asked = static_cast<Asked*>(data);
            auto* output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
            wl_output_add_listener(output, &OutputListener, asked);
            asked->outputs.push_back(output);
        },
    .global_remove = [](void*, wl_registry*, uint32_t) {},
};

const wl_callback_listener SyncListener{
    .done = [](void* data, wl_callback*, uint32_t) { static_cast<Asked*>(data)->synced = true; },
};

// One round trip, given up when the compositor does not answer by the deadline.
bool RoundTrip(wl_display* display, Asked& asked, std::chrono::steady_clock::time_point deadline)
{
    asked.synced = false;
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &SyncListener, &asked);
    bool answered = true;
    while (!asked.synced) {
        while (wl_display_prepare_read(display) != 0)
            wl_display_dispatch_pending(display);
        wl_display_flush(display);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd socket{.fd = wl_display_get_fd(display), .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&socket, 1, int(left.count())) <= 0) {
            wl_display_cancel_read(display);
            answered = false;
            break;
        }
        if (wl_display_read_events(display) != 0 || wl_display_dispatch_pending(display) < 0) {
            answered = false;
            break;
        }
    }
    wl_callback_destroy(sync);
    return answered;
}

int WaylandScale()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 0;
    Asked asked;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &asked);
    const auto deadline = std::chrono::steady_clock::now() + AnswerTime;
    // The first round trip brings the outputs, the second what each says of itself.
    const bool answered = RoundTrip(display, asked, deadline) && RoundTrip(display, asked, deadline);
    for (wl_output* output : asked.outputs)
        wl_output_destroy(output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered ? asked.scale : 0;
}
#else
int WaylandScale()
{
    return 0;
}
#endif

// The choice (Qt's platform list) on a desktop with both, given the largest scale of the Wayland
// desktop's screens (0 when it is not known).
const char* Platforms(int waylandScale)
{
    // A scaled Wayland desktop draws an X11 program at its own size and then enlarges it, soft: there
    // the program runs on Wayland, sharp, at the price of placement and staying on top. The other one
    // comes next: a DISPLAY left over from another session (after ssh or su) may name no X server, or
    // one that refuses this program, and Qt then goes on to the next platform of the list.
    return waylandScale > 1 ? "wayland;xcb" : "xcb;wayland";
}

} // namespace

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
    qputenv("QT_QPA_PLATFORM", Platforms(WaylandScale()));
    return true;
}

void ForgetChoice()
{
    qunsetenv("QT_QPA_PLATFORM");
}

} // namespace WindowSystem
