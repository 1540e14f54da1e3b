#pragma once
// The settings store on a POSIX desktop: one INI file per application in the user's configuration folder
// (XDG_CONFIG_HOME or ~/.config), written through Qt's settings with a lock file beside it.
#include <QString>

namespace SettingsStore
{

// Seconds after which a store lock counts as left over even without the instance lock: a write holds it
// for milliseconds.
inline constexpr int LeftoverLockAge = 5;
// The store's write lock is the settings file's name with this suffix (QSettings' own choice).
inline const QString StoreLockSuffix = QStringLiteral(".lock");
// Milliseconds a write waits for the store's lock before it gives up and changes nothing.
inline constexpr int StoreLockWait = 200;
// The largest settings file read at all: the program's own holds one short line. A larger one (a sparse
// file of gigabytes) counts as damaged rather than being read into memory.
inline constexpr qint64 LargestStore = 16 * 1024 * 1024;

} // namespace SettingsStore
