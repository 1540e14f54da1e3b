#include "platform/SettingsStore.h"
#include "platform/InstanceLock.h"
#include "platform/posix/EnvironmentPath.h"
#include "platform/posix/IniText.h"
#include "platform/posix/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsStore
{
namespace
{

// An organisation name is required by QSettings; the application name serves, so the file is <app>.ini.
std::unique_ptr<QSettings> OpenStore(const QString& app)
{
    auto store = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app);
    // Only the user's own store counts; never the system-wide one.
    store->setFallbacksEnabled(false);
    return store;
}

// Whether the store may open its file: only a regular file, or a link to a regular file of this user's
// (as dotfile managers make), is read or replaced; a missing file is created. A pipe would block the
// read for ever, and the atomic write would replace a device, folder or link target with a new file.
// Anything else in its place counts as a missing file that cannot be written.
bool FileUsable(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat entry {
    };
    if (::lstat(native.constData(), &entry) != 0)
        return true; // missing, or its folder is unusable: the store itself reports that
    if (S_ISREG(entry.st_mode))
        return true;
    if (!S_ISLNK(entry.st_mode))
        return false;
    struct stat target {
    };
    return ::stat(native.constData(), &target) == 0 && S_ISREG(target.st_mode) &&
           target.st_uid == ::geteuid();
}

bool StoreUsable(const QString& app)
{
    // The configuration folder comes from XDG_CONFIG_HOME, else HOME: a name Qt cannot read faithfully
    // would put the store in a new folder beside the user's.
    const bool fromXdg = QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    if (!EnvironmentPath::Faithful(fromXdg ? "XDG_CONFIG_HOME" : "HOME"))
        return false;
    return FileUsable(Location(app));
}

// Whether the lock's name is free or holds a regular file. QLockFile reads an existing lock file with a
// plain open(), which waits for ever on a pipe (and on some devices) put there by another program.
bool LockNameSafe(const QString& lock)
{
    struct stat entry {
    };
    if (::lstat(QFile::encodeName(lock).constData(), &entry) != 0)
        return errno == ENOENT;
    return S_ISREG(entry.st_mode);
}

// QSettings takes <file>.lock for every write and waits for it without limit: a folder in its place, or
// a crash's leftover lock in a folder that cannot be written, would hold the program for ever. Whether the
// lock can be had is tried here with a time limit first; a write holds it for milliseconds. Anything but a
// regular file at the lock's name means the write is given up.
bool LockFree(const QString& app)
{
    const QString path = Location(app) + StoreLockSuffix;
    if (!LockNameSafe(path))
        return false;
    QLockFile lock(path);
    return lock.tryLock(StoreLockWait);
}

} // namespace

QString Read(const QString& app, const QString& section, const QString& key)
{
    if (!StoreUsable(app))
        return {};
    // The file is read as text first: a value Qt's reader would unpack is handed back as the text it is,
    // and then nothing of the file goes through that reader.
    const IniText text = ScanIni(Location(app), section, key, LargestStore);
    if (!text.readable)
        return {};
    if (text.unsafe || text.valuePacked)
        return text.value ? QString::fromUtf8(*text.value) : QString();
    const auto store = OpenStore(app);
    store->beginGroup(section);
    return store->value(key).toString();
}

bool Write(const QString& app, const QString& section, const QString& key, const QString& value)
{
    if (!StoreUsable(app))
        return false;
    // A file that holds packed data or is too large to be the program's is damaged: it is never replaced.
    const IniText text = ScanIni(Location(app), section, key, LargestStore);
    if (!text.readable || text.unsafe || text.valuePacked || !LockFree(app))
        return false;
    const auto store = OpenStore(app);
    store->beginGroup(section);
    const bool existed = store->contains(key);
    const QVariant old = store->value(key);
    store->setValue(key, value);
    store->sync();
    // A stray line elsewhere in the file makes the store report a format error although the value was
    // written; what counts is that the value reads back from the file.
    if (store->status() != QSettings::AccessError) {
        const auto check = OpenStore(app);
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

void Flush(const QString& app)
{
    // Writes are synced as they happen; this is the safety net before the process ends at once.
    if (!StoreUsable(app))
        return;
    const IniText text = ScanIni(Location(app), {}, {}, LargestStore);
    if (text.readable && !text.unsafe && LockFree(app))
        OpenStore(app)->sync();
}

void ClearLeftoverLock(const QString& app)
{
    // The store's writes lock <file>.lock for a few milliseconds. One left by a crash would hold the next
    // write up to the lock's 30 s stale time. While this process holds the instance lock it is the only
    // writer, so any such file is a leftover; without the instance lock only one too old to belong to a
    // write in progress is.
    const QByteArray lock = QFile::encodeName(Location(app) + StoreLockSuffix);
    struct stat entry {
    };
    if (::lstat(lock.constData(), &entry) != 0 || S_ISDIR(entry.st_mode))
        return;
    const qint64 age = QDateTime::currentSecsSinceEpoch() - qint64(entry.st_mtim.tv_sec);
    if (InstanceLock::Held() || age > LeftoverLockAge || age < 0)
        ::unlink(lock.constData());
}

QString Location(const QString& app)
{
    // Where the store keeps a user's file (XDG_CONFIG_HOME or ~/.config), found without opening it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + app +
           QStringLiteral(".ini");
}

} // namespace SettingsStore
