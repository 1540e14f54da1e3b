#include "shell/UpdateReminder.h"
#include "shell/Desktop.h"
#include "shell/Settings.h"
#include "shell/modHelp.h"

namespace modHelp
{
namespace
{

// An ISO date is ten characters; room is left for a longer year.
constexpr qsizetype LongestStoredValue = 16;

} // namespace

void CheckUpdateReminder()
{
    const QString app = ProgramName();
    const QString section = QStringLiteral("Settings");
    const QString key = ScrambleText(QStringLiteral("Duration"));
    const QDate today = Desktop::Today();
    // ISO text reads back to the same day on every locale, unlike a two-digit-year short date.
    const auto writeToday = [&] {
        return WriteSetting(app, section, key, ScrambleText(today.toString(Qt::ISODate)));
    };

    const QString raw = ReadSetting(app, section, key);
    // Longer than any date the program writes: damaged, and left alone like any other damaged value.
    if (raw.size() > LongestStoredValue)
        return;
    const QString stored = UnscrambleText(raw);
    if (stored.isEmpty()) {
        writeToday();
        return;
    }
    const QDate last = QDate::fromString(stored, Qt::ISODate);
    // A damaged value is left alone: no reminder until the setting is removed.
    if (!last.isValid())
        return;
    const qint64 days = today.daysTo(last);
    if (days >= -14 && days <= 14)
        return;

    const Desktop::MsgAnswer answer =
        Desktop::MsgBox(QStringLiteral("There maybe an update to this software available\r"
                                       "Do you want to check for an update?"),
                        Desktop::MsgIcon::Information, Desktop::MsgButtons::YesNo);
    if (!writeToday())
        return;
    if (answer == Desktop::MsgAnswer::Yes)
        OpenDownloadPage();
}

} // namespace modHelp
