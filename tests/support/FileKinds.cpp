/*
 * Creates each kind of odd file-system object with direct POSIX calls. Maker::Make dispatches on
 * the kind. For a link it makes the target first, and the && chains mean a failure there leaves no
 * link. Socket descriptors stay in sockets_ until Clear or the destructor closes them.
 */
#include "support/FileKinds.h"

#include <QDir>
#include <QFile>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace FileKinds
{

namespace
{

// Any account other than the one running the tests, for files that belong to someone else.
constexpr uid_t OtherUser = 65534;

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when every byte was written; a failed open, such as one in a missing folder, gives
    // false with nothing written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool MakeDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

int BindSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // sun_path must hold the path and its terminating zero, which comes from the zero-filled
    // address. So a path of sizeof sun_path bytes or more is refused rather than cut short, and
    // the descriptor is not leaked.
    if (fd < 0 || native.size() >= qsizetype(sizeof address.sun_path)) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    std::memcpy(address.sun_path, native.constData(), native.size());
    // bind creates the socket file at the path and fails when anything already exists there.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // The caller owns the descriptor; Make keeps it in sockets_.
    return fd;
}

} // namespace

Maker::~Maker()
{
    // Open descriptors are closed here too, so a test need not call Clear.
    Clear();
}

void Maker::Clear()
{
    for (const int fd : sockets_)
        ::close(fd);
    sockets_.clear();
}

bool Maker::Make(Kind kind, const QString& path, const QString& target, const QByteArray& content)
{
    switch (kind) {
    case Kind::Fifo:
        return MakeFifo(path);
    case Kind::Device:
        return MakeDevice(path);
    case Kind::Socket: {
        const int fd = BindSocket(path);
        if (fd < 0)
            return false;
        sockets_.push_back(fd);
        return true;
    }
    case Kind::EmptyFolder:
        return QDir().mkdir(path);
    case Kind::FolderWithFile:
        return QDir().mkdir(path) && WriteBytes(path + QStringLiteral("/keep"), content);
    case Kind::Unreadable:
        // Permissions are taken away only after the write, which needs them.
        return WriteBytes(path, content) && QFile::setPermissions(path, {});
    case Kind::DanglingLink:
        return QFile::link(target, path);
    case Kind::LinkToFifo:
        return MakeFifo(target) && QFile::link(target, path);
    case Kind::LinkToDevice:
        return MakeDevice(target) && QFile::link(target, path);
    case Kind::LinkToOwnFile:
        return WriteBytes(target, content) && QFile::link(target, path);
    case Kind::LinkToOthersFile:
        // chown to another account succeeds only with root's rights, so elsewhere this kind
        // reports false while the target file remains.
        return WriteBytes(target, content) &&
               ::chown(QFile::encodeName(target).constData(), OtherUser, OtherUser) == 0 &&
               QFile::link(target, path);
    }
    // Reached only for a value outside the listed kinds, such as one cast from an integer.
    return false;
}

} // namespace FileKinds
