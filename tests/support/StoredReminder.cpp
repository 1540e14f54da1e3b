/*
 * Reads and writes the reminder's setting through the same modHelp calls the program uses,
 * scrambling both the key and the value. This lets tests plant or inspect the stored date;
 * StoreDate writes it as ISO text such as 2026-12-12.
 */
#include "support/StoredReminder.h"

#include "shell/Settings.h"

using namespace modHelp;

namespace StoredReminder
{

QString Key()
{
    return ScrambleText(QStringLiteral("Duration"));
}

QString File()
{
    return SettingsFile(ProgramName());
}

QString StoredRaw()
{
    return ReadSetting(ProgramName(), Section, Key());
}

QString StoredText()
{
    return UnscrambleText(StoredRaw());
}

bool StoreRaw(const QString& raw)
{
    return WriteSetting(ProgramName(), Section, Key(), raw);
}

bool StoreText(const QString& text)
{
    return StoreRaw(ScrambleText(text));
}

bool StoreDate(const QDate& day)
{
    return StoreText(day.toString(Qt::ISODate));
}

} // namespace StoredReminder
