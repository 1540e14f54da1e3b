#pragma once
// Watches the screens for changes made while the program runs (an output switched off, given a smaller
// mode, or another taking its place) and brings back every window and message box the change left off
// the screens. Nothing else would: without a window manager no one moves a window, and a window off
// every screen can be neither seen nor dragged back.
namespace ScreenWatch
{

void Install();

// Moves every shown window that no screen holds (see Look::Holds) to the centre of the primary screen.
void BringBack();

} // namespace ScreenWatch
