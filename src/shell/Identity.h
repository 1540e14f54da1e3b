#pragma once
// Who the program is, for its windows and for the desktop: the product name, its version (the build's
// project version) and the names by which menus, docks and the window manager know it.
#include <QString>

namespace Identity
{

// "ZK Lumenfold": message-box captions and the product name in windows.
extern const QString Name;
// The build's version, "1.0".
extern const QString Version;
// "ZK Lumenfold v1.0": the caption of the program's windows.
extern const QString Title;
// The installed desktop entry (without ".desktop"); on Wayland it is also the app id.
extern const QString DesktopFileName;
// The X11 window class, the desktop entry's StartupWMClass.
extern const QString WindowClass;

// Tells the application object and the platform who the program is. Call right after the application
// object exists, before any window.
void Announce();

} // namespace Identity
