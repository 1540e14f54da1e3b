#pragma once
// The settings file read as plain text, before Qt's settings parse it. Qt's INI reader turns a value
// written as "@Variant(...)", "@ByteArray(...)", "@Rect(...)" and the like, or a comma-separated list,
// into data of its own kind, and a deeply nested variant overflows the stack while it does. The program
// stores only text, so such a value is damaged and must never reach that reader.
#include <QByteArray>
#include <QString>
#include <optional>

namespace SettingsStore
{

struct IniText {
    bool readable = false; // the file could be read (a missing file reads as empty)
    // Some value in it would be unpacked as a variant, which nests without limit. Qt's reader parses
    // every value of the file when it writes, so such a file is never given to it.
    bool unsafe = false;
    std::optional<QByteArray> value; // the asked-for value's raw text, when the key is there
    bool valuePacked = false;        // ... and Qt's reader would make something other than text of it
};

// Reads the file at `path` (a regular file, at most `limit` bytes) and finds section/key as Qt's settings
// spell them in the file.
IniText ScanIni(const QString& path, const QString& section, const QString& key, qint64 limit);

} // namespace SettingsStore
