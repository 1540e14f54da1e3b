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

// The running program's file name without extension: the application name of its settings.
QString ProgramName();
// The file that holds the settings of app.
QString SettingsFile(const QString& app);

} // namespace modHelp
