#pragma once
// The part of a screen a window or message box is placed in.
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

// Whether the area holds a window's frame: its top-left corner, and as much of it as the area can take,
// lie in it (a window larger than the area keeps its title and menu bars there).
bool Holds(const QRect& area, const QRect& frame);

} // namespace Look
