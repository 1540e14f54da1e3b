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
[[nodiscard]] bool WriteSetting(const QString& app, const QString& section, const QString& key,
                                const QString& value);
// Writes anything still pending; called before the process ends.
void FlushSettings();
// Removes the store's write lock when a crash left it behind, so that the next write does not wait for it.
void ClearLeftoverLock();

// The running program's file name without extension: the application name of its settings.
QString ProgramName();
// Where the settings of app are kept: on Linux a file, which is read or written only when it is a regular
// file or a link to a regular file of the user's; anything else there counts as a missing file that
// cannot be written.
QString SettingsFile(const QString& app);

} // namespace modHelp
