#include "platform/posix/IniText.h"

#include <QFile>

namespace SettingsStore
{
namespace
{

// A key or section name spelt as Qt's settings write it: letters, digits, '_', '-' and '.' as they are,
// '/' as '\', other characters as %XX or %UXXXX.
QByteArray EscapedKey(const QString& key)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray result;
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                   ch == '_' || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hex[ch / 16];
            result += hex[ch % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hex[(ch >> shift) & 0xF];
        }
    }
    return result;
}

// Whether Qt's reader might turn this raw value into something other than one string: an '@' that is not
// the escaped leading "@@" (quotes or a \x escape can hide a leading one), a \x escape, or a comma
// outside quotes (a list). The program's own values have none of these.
bool Packed(const QByteArray& raw)
{
    const QByteArray rest = raw.startsWith("@@") ? raw.mid(2) : raw;
    if (rest.contains('@') || raw.contains("\\x"))
        return true;
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            return true;
    }
    return false;
}

} // namespace

IniText ScanIni(const QString& path, const QString& section, const QString& key, qint64 limit)
{
    IniText result;
    QFile file(path);
    if (!file.exists()) {
        result.readable = true;
        return result;
    }
    if (file.size() > limit || !file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray text = file.read(limit + 1);
    if (text.size() > limit)
        return result;
    result.readable = true;
    const QByteArray wantedSection = EscapedKey(section);
    const QByteArray wantedKey = EscapedKey(key);
    QByteArray current;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            current = end > 0 ? line.mid(1, end - 1).trimmed() : QByteArray();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || line.startsWith(';'))
            continue;
        if (current == wantedSection && line.left(equals).trimmed() == wantedKey) {
            result.value = line.mid(equals + 1).trimmed();
            result.valuePacked = Packed(*result.value);
        }
    }
    // An escape can spell the '@' before it; the word itself cannot be hidden.
    result.unsafe = text.contains("Variant(");
    return result;
}

} // namespace SettingsStore
