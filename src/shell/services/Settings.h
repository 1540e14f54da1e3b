#pragma once
// The per-user settings store (application, section, key) and the scrambling of the names and values kept in
// it.
#include <QString>

namespace modHelp
{

// Shift every character by a fixed offset within the single-byte code page; a character that would leave
// 0..255 is dropped. A character above 255 counts as "?".
QString ScrambleText(const QString& text);
QString UnscrambleText(const QString& text);

// "" when the application, section or key does not exist.
QString ReadSetting(const QString& app, const QString& section, const QString& key);
// Writes and flushes at once; false when the store could not be written, which then keeps its old value.
bool WriteSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Writes anything still pending; called before the process ends.
void FlushSettings();
// Removes the store's write lock when a crash left it behind, so that the next write does not wait for it.
void ClearLeftoverLock();
// Seconds after which a store lock counts as left over even without the instance lock: a write holds it
// for milliseconds.
inline constexpr int LeftoverLockAge = 5;
// The store's write lock is the settings file's name with this suffix (QSettings' own choice).
inline const QString StoreLockSuffix = QStringLiteral(".lock");
// Milliseconds a write waits for the store's lock before it gives up and changes nothing.
inline constexpr int StoreLockWait = 200;

// The running program's file name without extension: the application name of its settings.
QString ProgramName();
// The file that holds the settings of app. Only a regular file, or a link to a regular file of the user's,
// is ever read or written; anything else there is treated as a missing file that cannot be written.
QString SettingsFile(const QString& app);

} // namespace modHelp
