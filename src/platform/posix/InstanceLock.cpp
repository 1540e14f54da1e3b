#include "platform/posix/EnvironmentPath.h"
#include "platform/posix/InstanceLockFolders.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace InstanceLock
{
namespace
{

// The open lock file while this process holds the lock; closed only by the end of the process.
int heldFd = -1;

// Opens `path` as a folder of this user's that nobody else may enter, creating it when missing. -1 when it
// is not such a folder.
int OpenPrivateFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    if (clean.isEmpty() || !QDir::isAbsolutePath(clean) || clean == QLatin1String("/"))
        return -1;
    const QByteArray native = QFile::encodeName(clean);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return -1;
    // The folder itself must not be a link; what is checked is what was opened.
    const int dir = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return -1;
    struct stat info {
    };
    if (::fstat(dir, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(dir);
        return -1;
    }
    return dir;
}

// Clears whatever stands at the lock file's name and is no lock file: a link (dangling or not), a pipe,
// a socket, a device node, an empty folder; an unreadable file of ours is made readable again. Only this
// user can have put it there, in this user's own folder. A folder with contents stays.
void ClearObstacle(int dir, const QByteArray& name)
{
    struct stat info {
    };
    if (::fstatat(dir, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (S_ISDIR(info.st_mode))
        ::unlinkat(dir, name.constData(), AT_REMOVEDIR);
    else if (S_ISREG(info.st_mode))
        ::fchmodat(dir, name.constData(), 0600, 0);
    else
        ::unlinkat(dir, name.constData(), 0);
}

enum class Try { Acquired, HeldByOther, NoLockHere };

Try TryFolder(int dir)
{
    const QByteArray name = QFile::encodeName(FileName);
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat entry {
        };
        const bool exists = ::fstatat(dir, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
        if (exists && !S_ISREG(entry.st_mode)) {
            ClearObstacle(dir, name);
            continue;
        }
        // No O_TRUNC and nothing is ever written: opening the file changes nothing in it. O_NONBLOCK so
        // that a pipe slipped in meanwhile cannot hold the start.
        const int fd = ::openat(dir, name.constData(),
                                O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
        if (fd < 0) {
            if (errno == EACCES || errno == ELOOP || errno == EISDIR || errno == ENXIO) {
                ClearObstacle(dir, name);
                continue;
            }
            return Try::NoLockHere; // read-only or full file system, no such folder ...
        }
        struct stat info {
        };
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            ClearObstacle(dir, name);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            heldFd = fd;
            return Try::Acquired;
        }
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Try::HeldByOther : Try::NoLockHere;
    }
    return Try::NoLockHere;
}

// The user's cache folder's lock folder, named but not made: the cache folder is created only when the
// lock comes to it.
QString CacheFolder()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(base) || !EnvironmentPath::Faithful("XDG_CACHE_HOME")) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home) || QDir::cleanPath(home) == QLatin1String("/") ||
            !EnvironmentPath::Faithful("HOME"))
            return {};
        base = home + QStringLiteral("/.cache");
    }
    return base + QStringLiteral("/lumenfold");
}

} // namespace

QStringList CandidateFolders()
{
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && EnvironmentPath::Faithful("XDG_RUNTIME_DIR"))
        folders << runtime;
    folders << QDir::tempPath() + QStringLiteral("/lumenfold-%1").arg(::geteuid());
    const QString cache = CacheFolder();
    if (!cache.isEmpty())
        folders << cache;
    return folders;
}

Outcome Acquire(const QStringList& folders)
{
    if (heldFd >= 0)
        return Outcome::Acquired;
    const QString cache = CacheFolder();
    for (const QString& folder : folders) {
        if (folder == cache)
            QDir().mkpath(QFileInfo(folder).absolutePath());
        const int dir = OpenPrivateFolder(folder);
        if (dir < 0)
            continue;
        const Try result = TryFolder(dir);
        ::close(dir);
        if (result == Try::Acquired)
            return Outcome::Acquired;
        if (result == Try::HeldByOther)
            return Outcome::HeldByOther;
    }
    return Outcome::Unavailable;
}

Outcome AcquireForUser()
{
    return Acquire(CandidateFolders());
}

bool Held()
{
    return heldFd >= 0;
}

void Release()
{
    if (heldFd >= 0)
        ::close(heldFd);
    heldFd = -1;
}

} // namespace InstanceLock
