#pragma once
// The part of a screen a window or message box is placed in, and the view a window too large for it
// shows its content through.
#include <QRect>
#include <QSize>

class QScreen;

namespace Look
{

// The work area the window manager leaves to windows (without its panels) when the frame fits in it;
// else the whole screen. Another client may set the work area empty, off the screen or too small for
// any window (or switch the only output off): a window placed by it would be off the screen, and a
// message box sized by an empty one would never be mapped.
QRect ScreenArea(const QRect& workArea, const QRect& screen, const QSize& frame);
QRect ScreenArea(const QScreen* screen, const QSize& frame);

// The room a window has on its screen, whatever its size: the work area when it lies on the screen and
// covers at least half of it each way (no panel takes more), else the whole screen. A window whose frame
// is larger than this room shows its content through a scrolled view.
QRect WindowRoom(const QRect& workArea, const QRect& screen);
QRect WindowRoom(const QScreen* screen);

// A view onto content of a fixed size.
struct ScrolledView {
    QSize size;             // scroll bars included
    bool across = false;    // a horizontal scroll bar
    bool downwards = false; // a vertical scroll bar
};

// The view within `room` that shows as much of `content` as it can: the content's own size each way it
// fits, the room's where it does not, with a scroll bar `bar` pixels thick for that way; a bar takes its
// thickness from the other way, which may then need its own bar too.
ScrolledView ViewWithin(const QSize& content, const QSize& room, int bar);

// Whether the area holds a window's frame: its top-left corner, and as much of it as the area can take,
// lie in it (a window larger than the area keeps its title and menu bars there).
bool Holds(const QRect& area, const QRect& frame);

} // namespace Look
