#include "platform/SessionBus.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace SessionBus
{
namespace
{

// An address of a kind that exists to say "no bus": a connection fails at once, and nothing is
// launched to serve it. Programs started later see the same.
const QByteArray NoBus = QByteArrayLiteral("disabled:");
// How long the bus may take to answer the first line of its handshake.
constexpr int AnswerMs = 500;

// The socket of the first unix address in the list, or -1 for none (another transport: left alone).
int Connect(const QByteArray& addresses)
{
    for (const QByteArray& address : addresses.split(';')) {
        if (!address.startsWith("unix:"))
            continue;
        for (const QByteArray& pair : address.mid(5).split(',')) {
            const bool abstract = pair.startsWith("abstract=");
            if (!abstract && !pair.startsWith("path="))
                continue;
            const QByteArray name = pair.mid(pair.indexOf('=') + 1);
            sockaddr_un where{};
            where.sun_family = AF_UNIX;
            if (name.isEmpty() || name.size() + 1 >= qsizetype(sizeof where.sun_path))
                return -1;
            std::memcpy(where.sun_path + (abstract ? 1 : 0), name.constData(), size_t(name.size()));
            const socklen_t length =
                socklen_t(offsetof(sockaddr_un, sun_path) + name.size() + (abstract ? 1 : 0));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (fd < 0)
                return -1;
            if (::connect(fd, reinterpret_cast<sockaddr*>(&where), length) != 0) {
                ::close(fd);
                return -2; // nobody there: Qt finds that out at once as well
            }
            return fd;
        }
    }
    return -1;
}

// Whether the bus at fd answers the handshake's first line (any answer will do).
bool Answers(int fd)
{
    const QByteArray hello =
        QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::geteuid()).toHex() + "\r\n";
    if (::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) != hello.size())
        return false;
    pollfd answer{.fd = fd, .events = POLLIN, .revents = 0};
    if (::poll(&answer, 1, AnswerMs) != 1)
        return false;
    char byte = 0;
    return ::recv(fd, &byte, 1, 0) == 1;
}

} // namespace

void Settle()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
        return;
    }
    const int fd = Connect(address);
    if (fd < 0)
        return;
    const bool answers = Answers(fd);
    ::close(fd);
    if (!answers) {
        qWarning("The session bus does not answer: starting without it (no screen reader).");
        qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
    }
}

} // namespace SessionBus
