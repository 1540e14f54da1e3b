#pragma once
// Watches for one of the program's windows being destroyed by another X client: the program cannot
// go on without it, so it shuts down as the farewell window's Exit does (status 0, lock released)
// instead of running on invisible and holding the single-instance lock.

namespace WindowWatch
{

// Installs the watch on the application; does nothing on a platform other than X11.
void Install();

} // namespace WindowWatch
