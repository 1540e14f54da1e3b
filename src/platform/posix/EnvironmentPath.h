#pragma once
// Folders named by the environment are bytes. Qt reads them as UTF-8 text, and a name that is not UTF-8
// (a HOME in a legacy encoding) comes back with replacement characters: a different, new folder beside
// the real one. Such a name is not used at all.
#include <QByteArray>
#include <QFile>

namespace EnvironmentPath
{

// Whether the variable's value, if any, names the same bytes once read as Qt reads it.
inline bool Faithful(const char* name)
{
    const QByteArray raw = qgetenv(name);
    return QFile::encodeName(QFile::decodeName(raw)) == raw;
}

} // namespace EnvironmentPath
