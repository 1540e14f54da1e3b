#pragma once
// The update reminder as the tests see it: the question it asks, and the date it keeps in the settings
// store (scrambled, under a scrambled key, in the program's settings file).
#include <QDate>
#include <QString>

namespace StoredReminder
{

inline const QString Question = QStringLiteral("There maybe an update to this software available\r"
                                               "Do you want to check for an update?");
inline const QString Section = QStringLiteral("Settings");

// The key as the program writes it.
QString Key();
// The settings file's path.
QString File();

// The value as stored, and unscrambled ("" when there is none).
QString StoredRaw();
QString StoredText();

// Each returns whether the store took the value.
[[nodiscard]] bool StoreRaw(const QString& raw);
[[nodiscard]] bool StoreText(const QString& text);
[[nodiscard]] bool StoreDate(const QDate& day);

} // namespace StoredReminder
