#include "ui/look/ScreenArea.h"

#include <QScreen>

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

bool Holds(const QRect& area, const QRect& frame)
{
    if (area.isEmpty())
        return false;
    const QSize part = frame.size().boundedTo(area.size());
    return area.contains(QRect(frame.topLeft(), part));
}

} // namespace Look
