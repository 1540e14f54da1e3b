#include "platform/FrameExtents.h"

#include <QWindow>

// The system draws the frame itself, from the window's style. Qt knows its size, but a frame position
// given before the window is on the screen places the inside there instead; once it is shown, the frame
// lands where it is put. So the frame is not told in advance: the window is placed by its inside, and
// centred by its frame as soon as it is on the screen (it moves by half the title bar).
namespace FrameExtents
{

Answer Ask(QWindow*)
{
    return {.managed = true, .frame = std::nullopt};
}

std::optional<QMargins> Current(QWindow* window)
{
    if (!window->isVisible())
        return std::nullopt;
    return window->frameMargins();
}

} // namespace FrameExtents
