#pragma once
// What another program does to the program's windows behind the toolkit's back: destroying one, or
// unmapping one, which the toolkit neither tells nor undoes. Only the X window system lets other clients
// do that; elsewhere nothing is ever reported.
#include <QWidget>
#include <functional>

namespace WindowEvents
{

struct Handlers {
    std::function<void(WId)> destroyed; // a window with this native id is gone
    std::function<void(WId)> unmapped;  // a window with this native id was taken off the screen
};

// Reports to the handlers from now on, from inside the toolkit's event handling.
void Install(Handlers handlers);

// Whether the window is still on the screen as far as the window system knows (true when it cannot
// tell, or when the window is gone altogether).
bool MappedOnServer(WId window);
// Puts the window back on the screen, behind the toolkit's back as it was taken off.
void Map(WId window);

} // namespace WindowEvents
