#pragma once
// Watches for another X client (a kiosk tool, a crashed compositor, `xdotool windowclose`) taking one of
// the program's windows away. The program never runs on with nothing on screen or with a modal loop
// nobody can end:
// - a message box or About destroyed from outside counts as dismissed by its cancel answer (About
//   unloads, as its OK does), and the program goes on;
// - a main window destroyed from outside cannot be got back: the program shuts down as the farewell
//   window's Exit does (status 0, lock released);
// - a window unmapped from outside (not minimised) is mapped again; a menu or tooltip is closed.
#include <QWidget>

namespace WindowWatch
{

// Installs the watch on the application; another program can take windows away only on X11.
void Install();

// What the watch does for the program's window with this native id when another client destroyed it,
// or unmapped it a moment ago. Ids of no window of the program are ignored.
void Destroyed(WId window);
void Unmapped(WId window);

} // namespace WindowWatch
