/*
 * Picks the part of a screen that windows are fitted to, and the scrolled view for content that is
 * larger than that part. ScreenArea and WindowRoom both fall back from the work area to the whole
 * screen when the work area fails a check. The two differ only in that check: ScreenArea asks
 * whether the frame fits, WindowRoom whether the work area covers half the screen each way. Their
 * QScreen overloads give an empty rectangle for a null screen.
 */
#include "ui/look/ScreenArea.h"

#include <QScreen>
#include <algorithm>

namespace Look
{

QRect ScreenArea(const QRect& workArea, const QRect& screen, const QSize& frame)
{
    const bool usable = !workArea.isEmpty() && screen.contains(workArea) &&
                        workArea.width() >= frame.width() && workArea.height() >= frame.height();
    return usable ? workArea : screen;
}

QRect ScreenArea(const QScreen* screen, const QSize& frame)
{
    return screen ? ScreenArea(screen->availableGeometry(), screen->geometry(), frame) : QRect();
}

QRect WindowRoom(const QRect& workArea, const QRect& screen)
{
    const bool believable = !workArea.isEmpty() && screen.contains(workArea) &&
                            2 * workArea.width() >= screen.width() &&
                            2 * workArea.height() >= screen.height();
    return believable ? workArea : screen;
}

QRect WindowRoom(const QScreen* screen)
{
    return screen ? WindowRoom(screen->availableGeometry(), screen->geometry()) : QRect();
}

ScrolledView ViewWithin(const QSize& content, const QSize& room, int bar)
{
    ScrolledView view;
    // Example with content 500x390, room 400x400 and bar 20: across is set here, then the loop
    // sets downwards because 390 > 400 - 20. The size comes out as min(520, 400) by min(410, 400),
    // so 400x400.
    view.across = content.width() > room.width();
    view.downwards = content.height() > room.height();
    // One bar can bring the other: a vertical bar narrows the room across, and a horizontal bar then
    // lowers it downwards. Twice settles it.
    for (int pass = 0; pass < 2; ++pass) {
        view.across = view.across || content.width() > room.width() - (view.downwards ? bar : 0);
        view.downwards = view.downwards || content.height() > room.height() - (view.across ? bar : 0);
    }
    view.size = {std::min(content.width() + (view.downwards ? bar : 0), room.width()),
                 std::min(content.height() + (view.across ? bar : 0), room.height())};
    return view;
}

bool Holds(const QRect& area, const QRect& frame)
{
    if (area.isEmpty())
        return false;
    // Only the part of the frame the area could take is tested. A 200x50 frame at 0,0 in a 100x100
    // area tests 100x50 at 0,0 and holds; the same frame at 10,10 reaches x 109 and does not.
    const QSize part = frame.size().boundedTo(area.size());
    return area.contains(QRect(frame.topLeft(), part));
}

} // namespace Look
