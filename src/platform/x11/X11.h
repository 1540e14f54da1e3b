#pragma once
// The program's own connection to the X server, for what Qt does not ask or tell: the window manager's
// frame before a window is shown, whether another client unmapped a window.
#include <array>
#include <cstdlib>
#include <memory>
#include <span>
#include <xcb/xcb.h>

namespace X11
{

// Null on any platform but X11.
xcb_connection_t* Connection();

// An xcb reply, freed as xcb asks.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The atoms of these names, asked of the server in one round trip, in the names' order. A name the
// server cannot give (or, with onlyExisting, that no client has made yet) is XCB_ATOM_NONE.
void Intern(xcb_connection_t* c, std::span<const char* const> names, std::span<xcb_atom_t> atoms,
            bool onlyExisting = false);

template <std::size_t N>
std::array<xcb_atom_t, N> Intern(xcb_connection_t* c, const char* const (&names)[N],
                                 bool onlyExisting = false)
{
    std::array<xcb_atom_t, N> atoms{};
    Intern(c, names, atoms, onlyExisting);
    return atoms;
}

} // namespace X11
