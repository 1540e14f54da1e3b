#include "shell/Settings.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace modHelp
{
namespace
{

// Moves letters, digits and date separators into the upper half of the code page. Changing it would make
// every stored setting unreadable.
constexpr int ScrambleOffset = 100;

QString Shifted(const QString& text, int offset)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        int code = unit;
        if (unit > 0xFF) {
            code = '?';
            // A character outside the basic plane is one "?", not two.
            if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
        }
        code += offset;
        if (code >= 0 && code <= 0xFF)
            result.append(QChar(char16_t(code)));
    }
    return result;
}

} // namespace

QString ScrambleText(const QString& text)
{
    return Shifted(text, ScrambleOffset);
}
QString UnscrambleText(const QString& text)
{
    return Shifted(text, -ScrambleOffset);
}

QString ReadSetting(const QString& app, const QString& section, const QString& key)
{
    return SettingsStore::Read(app, section, key);
}

bool WriteSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    return SettingsStore::Write(app, section, key, value);
}

void FlushSettings()
{
    // Writes are checked as they happen; this is the safety net before the process ends at once.
    SettingsStore::Flush(ProgramName());
}

void ClearLeftoverLock()
{
    SettingsStore::ClearLeftoverLock(ProgramName());
}

QString ProgramName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString SettingsFile(const QString& app)
{
    return SettingsStore::Location(app);
}

} // namespace modHelp
