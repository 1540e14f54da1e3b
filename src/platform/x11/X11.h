#pragma once
// The program's own connection to the X server, for what Qt does not ask or tell: the window manager's
// frame before a window is shown, whether another client unmapped a window.
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace X11
{

// Null on any platform but X11.
xcb_connection_t* Connection();

// An xcb reply, freed as xcb asks.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace X11
