#pragma once
// The start of the program: one copy only, the random sequence, the update reminder, the question window.

namespace Startup
{

// The offer drawn at start-up: 1, 3, 5 co-branding in front; 2, 4, 6 full branding; 7 as loaded.
extern short intCoBrandRandomNumber;

// What the application object needs before any window: no quitting when a window closes (the
// program ends only through its farewell window), font fallbacks, no shared pixmap cache, and the
// watch for a window destroyed from outside.
void PrepareApplication();
// Before anything reads them: the base folders given as relative paths are dropped from the environment.
// The base-directory rules say such a value is invalid and to be ignored; taken as it stands it would
// put the settings and the toolkit's runtime files under whatever folder the program was started in.
void IgnoreRelativeBaseFolders();
// Before the application object exists: on a desktop that offers both Wayland and X11 (Xwayland),
// choose X11, where a program may centre its windows and keep one above the others, as the windows
// here do, and Wayland when X does not let the program in. The user's own choice (QT_QPA_PLATFORM,
// -platform) always wins. True when it chose.
bool PreferX11(int argc, char** argv);
// After the application object exists: take the choice back out of the environment, so that the
// programs started later (the browser) see the desktop as the user set it up.
void ForgetPlatformChoice();
void StartApplication();
void CoBrand_Randomize();

} // namespace Startup
