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

} // namespace Look
