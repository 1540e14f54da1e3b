#pragma once
// The user's own settings store, addressed by application, section and key, as the system keeps such
// settings. It holds text as given: what the program stores in it is scrambled before it gets here.
#include <QString>

namespace SettingsStore
{

// "" when the application, section or key does not exist, or when what is stored there is not text.
QString Read(const QString& app, const QString& section, const QString& key);
// Writes at once and checks that the value reads back; false when the store could not be written, which
// then keeps its old value.
[[nodiscard]] bool Write(const QString& app, const QString& section, const QString& key,
                         const QString& value);
// Writes anything still pending; called before the process ends.
void Flush(const QString& app);
// Removes what a crash in the middle of a write left behind, so that the next write does not wait for it.
void ClearLeftoverLock(const QString& app);
// Where the store keeps app's settings, found without opening it (a file, or a registry key).
QString Location(const QString& app);

} // namespace SettingsStore
