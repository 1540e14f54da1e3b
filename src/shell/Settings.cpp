#include "shell/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace modHelp
{
namespace
{

// Moves letters, digits and date separators into the upper half of the code page. Changing it would make
// every stored setting unreadable.
constexpr int ScrambleOffset = 100;

QString shifted(const QString& text, int offset)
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

// An organisation name is required by QSettings; the application name serves, so the file is <app>.ini.
std::unique_ptr<QSettings> openStore(const QString& app)
{
    auto store = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app);
    // Only the user's own store counts; never the system-wide one.
    store->setFallbacksEnabled(false);
    return store;
}

} // namespace

QString ScrambleText(const QString& text)
{
    return shifted(text, ScrambleOffset);
}
QString UnscrambleText(const QString& text)
{
    return shifted(text, -ScrambleOffset);
}

QString ReadSetting(const QString& app, const QString& section, const QString& key)
{
    const auto store = openStore(app);
    store->beginGroup(section);
    return store->value(key).toString();
}

bool WriteSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    const auto store = openStore(app);
    store->beginGroup(section);
    const bool existed = store->contains(key);
    const QVariant old = store->value(key);
    store->setValue(key, value);
    store->sync();
    // A stray line elsewhere in the file makes the store report a format error although the value was
    // written; what counts is that the value reads back from the file.
    if (store->status() != QSettings::AccessError) {
        const auto check = openStore(app);
        check->beginGroup(section);
        if (check->value(key).toString() == value)
            return true;
    }
    // QSettings keeps a failed change pending for the whole process and would write it later; take it back
    // so that a failed write stays failed.
    if (existed)
        store->setValue(key, old);
    else
        store->remove(key);
    return false;
}

void FlushSettings()
{
    // Writes are synced as they happen; this is the safety net before the process ends at once.
    openStore(ProgramName())->sync();
}

QString ProgramName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString SettingsFile(const QString& app)
{
    return openStore(app)->fileName();
}

} // namespace modHelp
