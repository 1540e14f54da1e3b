#include "platform/SessionBus.h"

#include "platform/posix/DBusWire.h"

#include <QByteArray>
#include <QtGlobal>

#include <poll.h>
#include <sys/socket.h>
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
    const int fd = DBusWire::Connect(address);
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
