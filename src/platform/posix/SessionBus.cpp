#include "platform/SessionBus.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>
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

// Waits up to AnswerMs for bytes from the bus and appends them to `got`; false when none came.
bool Receive(int fd, QByteArray& got)
{
    pollfd answer{.fd = fd, .events = POLLIN, .revents = 0};
    if (::poll(&answer, 1, AnswerMs) != 1)
        return false;
    char buffer[256];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    got.append(buffer, n);
    return true;
}

bool Send(int fd, const QByteArray& bytes)
{
    return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

// The bus's Hello call, the first message of every connection, as the wire carries it (little-endian):
// a method call with no body, serial 1, and its path, destination, interface and member.
QByteArray HelloMessage()
{
    QByteArray fields;
    const auto align = [&fields](int to) {
        while ((16 + fields.size()) % to != 0)
            fields.append('\0');
    };
    const auto field = [&](char code, char type, const QByteArray& text) {
        align(8);
        fields.append(code).append('\1').append(type).append('\0');
        align(4);
        const quint32 length = qToLittleEndian(quint32(text.size()));
        fields.append(reinterpret_cast<const char*>(&length), 4);
        fields.append(text).append('\0');
    };
    field(1, 'o', "/org/freedesktop/DBus");
    field(6, 's', "org.freedesktop.DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    // The body's length, the serial and the fields' length.
    const quint32 header[] = {0, qToLittleEndian(quint32(1)), qToLittleEndian(quint32(fields.size()))};
    QByteArray message = QByteArray("l\1\0\1", 4);
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    message.append(fields);
    while (message.size() % 8 != 0)
        message.append('\0');
    return message;
}

// Whether the bus at fd answers: the handshake's first line, and once it accepts the program, the Hello
// call that Qt makes first and then waits on for 25 seconds. A bus that refuses the program answers
// too (Qt learns as quickly as this does that there is no bus to use).
bool Answers(int fd)
{
    if (!Send(fd, QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::geteuid()).toHex() + "\r\n"))
        return false;
    QByteArray line;
    while (!line.contains("\r\n"))
        if (!Receive(fd, line))
            return false;
    if (!line.startsWith("OK "))
        return true;
    if (!Send(fd, "BEGIN\r\n" + HelloMessage()))
        return false;
    QByteArray reply;
    return Receive(fd, reply);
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
