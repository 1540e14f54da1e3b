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
void StartApplication();
void CoBrand_Randomize();

} // namespace Startup
