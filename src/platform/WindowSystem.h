#pragma once
// What the program settles with the window system before the application object exists, and takes back
// after. On a system with one window system and no base-folder variables there is nothing to settle.

namespace WindowSystem
{

// Before anything reads them: the base folders given as relative paths are dropped from the environment.
// The base-directory rules say such a value is invalid and to be ignored; taken as it stands it would
// put the settings and the toolkit's runtime files under whatever folder the program was started in.
void IgnoreRelativeBaseFolders();
// Before the application object exists: on a desktop that offers both Wayland and X11 (Xwayland),
// choose X11, where a program may centre its windows and keep one above the others, as the windows
// here do, and Wayland when X does not let the program in; but Wayland first where the desktop is
// scaled above 1, where X11 programs are enlarged and soft. The user's own choice (QT_QPA_PLATFORM)
// always wins. True when it chose.
bool Choose();
// Before the application object exists, after Choose: false, with one line on the error output, when
// the only window system to be tried cannot be reached (no X display, or a dead one). Qt would abort.
bool DisplayOpens();
// After the application object exists: take the choice back out of the environment, so that the
// programs started later (the browser) see the desktop as the user set it up.
void ForgetChoice();

} // namespace WindowSystem
