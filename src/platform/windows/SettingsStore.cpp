#include "platform/SettingsStore.h"

#include <windows.h>

#include <string>

// The per-user registry, where Windows keeps settings addressed by application, section and key:
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>\<section>, each key a value of type
// REG_SZ. The wide-character calls keep every character as it is; the names and values stored here lie in
// 0..255 (scrambled), and the upper half must come back unchanged.
namespace SettingsStore
{
namespace
{

const QString Root = QStringLiteral("Software\\VB and VBA Program Settings");

// A value longer than this (in characters) is not one this program wrote: it is damaged, like a value
// that is not text. It is neither read nor replaced.
constexpr DWORD MaxValueLength = 32767;

std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

std::wstring SectionKey(const QString& app, const QString& section)
{
    return Wide(Root + QLatin1Char('\\') + app + QLatin1Char('\\') + section);
}

enum class Found { Missing, Text, Damaged };

// What the open section holds under name; the text when it is text.
Found Lookup(HKEY key, const std::wstring& name, QString* text)
{
    DWORD type = 0;
    DWORD bytes = 0;
    const LSTATUS status = ::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &bytes);
    if (status == ERROR_FILE_NOT_FOUND)
        return Found::Missing;
    if (status != ERROR_SUCCESS || type != REG_SZ || bytes > (MaxValueLength + 1) * sizeof(wchar_t))
        return Found::Damaged;
    // One spare character, so that a value stored without its terminating zero still ends in one.
    std::wstring data(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD got = bytes;
    if (::RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got) !=
            ERROR_SUCCESS ||
        type != REG_SZ || got > bytes)
        return Found::Damaged; // changed under our feet
    data.resize(got / sizeof(wchar_t));
    if (const auto end = data.find(L'\0'); end != std::wstring::npos)
        data.resize(end);
    if (text)
        *text = QString::fromStdWString(data);
    return Found::Text;
}

} // namespace

QString Read(const QString& app, const QString& section, const QString& key)
{
    HKEY open = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, SectionKey(app, section).c_str(), 0, KEY_QUERY_VALUE, &open) !=
        ERROR_SUCCESS)
        return {};
    QString text;
    const Found found = Lookup(open, Wide(key), &text);
    ::RegCloseKey(open);
    return found == Found::Text ? text : QString();
}

bool Write(const QString& app, const QString& section, const QString& key, const QString& value)
{
    if (value.size() > qsizetype(MaxValueLength))
        return false;
    HKEY open = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, SectionKey(app, section).c_str(), 0, nullptr,
                          REG_OPTION_NON_VOLATILE, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &open,
                          nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring name = Wide(key);
    bool written = false;
    // A damaged value stays as it is: the program does not replace what it cannot read.
    if (Lookup(open, name, nullptr) != Found::Damaged) {
        const std::wstring data = Wide(value);
        const DWORD bytes = DWORD((data.size() + 1) * sizeof(wchar_t));
        QString back;
        written = ::RegSetValueExW(open, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                   bytes) == ERROR_SUCCESS &&
                  Lookup(open, name, &back) == Found::Text && back == value;
    }
    ::RegCloseKey(open);
    return written;
}

void Flush(const QString&)
{
    // Each write is in the registry when RegSetValueEx returns; the system saves the hive itself.
}

void ClearLeftoverLock(const QString&)
{
    // The registry takes no lock of the program's: a crash leaves nothing behind.
}

QString Location(const QString& app)
{
    return QStringLiteral("HKEY_CURRENT_USER\\") + Root + QLatin1Char('\\') + app;
}

} // namespace SettingsStore
