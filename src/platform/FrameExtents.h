#pragma once
// The window manager's frame around a top-level window (title bar and borders), learnt before the
// window is on the screen, so that a window can be placed by its frame as well as by its inside.
#include <QMargins>
#include <QtMath>
#include <optional>

class QWindow;

namespace FrameExtents
{

// The window manager gives the frame in the screen's own pixels; a window is placed and sized in
// logical ones, each `ratio` (the window's device pixel ratio) screen pixels wide.
inline QMargins Logical(const QMargins& device, qreal ratio)
{
    if (ratio <= 0)
        return device;
    const auto scaled = [ratio](int pixels) { return qRound(pixels / ratio); };
    return {scaled(device.left()), scaled(device.top()), scaled(device.right()), scaled(device.bottom())};
}

// What the window manager says of the frame it will put around the window, in its logical pixels.
struct Answer {
    bool managed = false;          // a window manager runs on this X11 display
    std::optional<QMargins> frame; // its answer, when it gave one in time
};

// Asks the window manager (_NET_REQUEST_FRAME_EXTENTS) before the window is shown and awaits the
// answer for a moment. Not managed on a window system other than X11 and on a bare X server; no
// frame under a manager that does not offer the request or does not answer in time.
[[nodiscard]] Answer Ask(QWindow* window);

// The frame the window manager has put around the window (_NET_FRAME_EXTENTS), once it has, in its
// logical pixels.
[[nodiscard]] std::optional<QMargins> Current(QWindow* window);

} // namespace FrameExtents
