/*
 * Implements a minimal D-Bus client over a unix socket in which every wait is bounded by one
 * deadline. Connect turns an address list into a connected non-blocking socket. Connection then
 * authenticates through Open with the EXTERNAL line exchange followed by the Hello call. Call
 * encodes a little-endian method call with string arguments, sends it, and reads whole messages
 * out of the buffer m_in, skipping every message that is not a return or error for its own serial.
 * Send, Fill and ReadLine all draw on the same remaining time from m_clock, so later calls get
 * fresh time only through Extend.
 */
#include "platform/posix/DBusWire.h"

#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace DBusWire
{
namespace
{

// Message types and header fields of the wire format.
constexpr char MethodCall = 1, MethodReturn = 2, Error = 3;
// The bit set in the header's flags byte when Call is told not to start an unowned name.
constexpr char NoAutoStart = 0x2;
constexpr char FieldPath = 1, FieldInterface = 2, FieldMember = 3, FieldReplySerial = 5, FieldDestination = 6,
               FieldSignature = 8;
// A message larger than this is no answer to these questions.
constexpr quint32 LargestMessage = 1 << 20;

// Alignment counts from the start of out. The separate fields array is appended at offset 16, a
// multiple of 8, so padding computed inside it stays correct in the message.
void Pad(QByteArray& out, int alignment)
{
    while (out.size() % alignment)
        out.append('\0');
}

void PutUint32(QByteArray& out, quint32 value)
{
    Pad(out, 4);
    char bytes[4];
    // Little-endian, to match the 'l' byte-order mark that Call writes first.
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void PutString(QByteArray& out, const QByteArray& text)
{
    PutUint32(out, quint32(text.size()));
    // The length excludes the terminating nul. For example, "Hello" is written as 5, then six
    // bytes.
    out.append(text).append('\0');
}

void PutSignature(QByteArray& out, const QByteArray& signature)
{
    // A signature has a one-byte length and needs no alignment.
    out.append(char(signature.size())).append(signature).append('\0');
}

// One header field: its code and a variant of one basic type.
void PutField(QByteArray& out, char code, char type, const QByteArray& text)
{
    // Each header field is a struct, and structs start on an 8-byte boundary.
    Pad(out, 8);
    out.append(code);
    // The variant's own signature is a single type code, written as 1, the code and a nul.
    PutSignature(out, QByteArray(1, type));
    if (type == 'g')
        PutSignature(out, text);
    else
        PutString(out, text);
}

// Reads the values of a received message in its own byte order.
class Reader
{
public:
    Reader(const QByteArray& bytes, bool big) : m_bytes(bytes), m_big(big) {}
    bool Align(int alignment)
    {
        // Rounds up to the next multiple. For example, position 13 with alignment 8 becomes 16.
        m_at = (m_at + alignment - 1) / alignment * alignment;
        // A position equal to the size is allowed. The read that follows checks its own bytes.
        return m_at <= m_bytes.size();
    }
    bool Byte(char& value)
    {
        if (m_at + 1 > m_bytes.size())
            return false;
        value = m_bytes[m_at++];
        return true;
    }
    bool Uint32(quint32& value)
    {
        if (!Align(4) || m_at + 4 > m_bytes.size())
            return false;
        const char* at = m_bytes.constData() + m_at;
        value = m_big ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
        m_at += 4;
        return true;
    }
    // A string or object path (32-bit length), or a signature (8-bit length); the ending nul skipped.
    bool Text(QByteArray& value, bool signature)
    {
        quint32 length = 0;
        char small = 0;
        if (signature ? !Byte(small) : !Uint32(length))
            return false;
        if (signature)
            length = quint8(small);
        // The text and its trailing nul must both lie inside the buffer.
        if (m_at + qsizetype(length) + 1 > m_bytes.size())
            return false;
        value = m_bytes.mid(m_at, length);
        m_at += length + 1;
        return true;
    }
    qsizetype At() const { return m_at; }
    void Seek(qsizetype at) { m_at = at; }

private:
    // A reference only, so the Reader must not outlive the array it reads.
    const QByteArray& m_bytes;
    bool m_big;
    qsizetype m_at = 0;
};

} // namespace

int Connect(const QByteArray& addresses)
{
    // Addresses are separated by ';', and each has the form "transport:key=value,key=value".
    for (const QByteArray& address : addresses.split(';')) {
        if (!address.startsWith("unix:"))
            continue;
        for (const QByteArray& pair : address.mid(5).split(',')) {
            const bool abstract = pair.startsWith("abstract=");
            if (!abstract && !pair.startsWith("path="))
                continue;
            const QByteArray name = QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
            sockaddr_un where{};
            where.sun_family = AF_UNIX;
            // The name plus one more byte must fit. For an abstract name that byte is the leading
            // nul, otherwise it is the terminating nul.
            if (name.isEmpty() || name.size() + 1 >= qsizetype(sizeof where.sun_path))
                return -1;
            // For an abstract name the first byte of sun_path stays zero from the
            // value-initialisation above.
            std::memcpy(where.sun_path + (abstract ? 1 : 0), name.constData(), size_t(name.size()));
            // The length covers only the name bytes, plus the leading nul for an abstract name,
            // and no trailing nul.
            const socklen_t length =
                socklen_t(offsetof(sockaddr_un, sun_path) + name.size() + (abstract ? 1 : 0));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (fd < 0)
                return -1;
            if (::connect(fd, reinterpret_cast<sockaddr*>(&where), length) != 0) {
                ::close(fd);
                // Any connect failure reports -2.
                return -2;
            }
            // The first path or abstract pair of the first unix address decides, and no other
            // address is tried.
            return fd;
        }
    }
    return -1;
}

Connection::Connection(int fd, int deadlineMs) : m_fd(fd), m_deadlineMs(deadlineMs)
{
    m_clock.start();
}

Connection::~Connection()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void Connection::Extend(int deadlineMs)
{
    m_deadlineMs = deadlineMs;
    m_clock.restart();
}

bool Connection::Send(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // With MSG_NOSIGNAL, a peer that has gone away yields an error here instead of a SIGPIPE.
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // The remaining time on the shared clock. For example, with a deadline of 500 and 320
        // elapsed, poll waits at most 180 ms.
        const qint64 left = m_deadlineMs - m_clock.elapsed();
        pollfd out{.fd = m_fd, .events = POLLOUT, .revents = 0};
        // A poll timeout (0) or a poll error ends the send.
        if (left <= 0 || ::poll(&out, 1, int(left)) != 1)
            return false;
    }
    return true;
}

bool Connection::Fill(qsizetype length)
{
    while (m_in.size() < length) {
        const qint64 left = m_deadlineMs - m_clock.elapsed();
        pollfd in{.fd = m_fd, .events = POLLIN, .revents = 0};
        if (left <= 0 || ::poll(&in, 1, int(left)) != 1)
            return false;
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        // A read of zero bytes means the bus closed the connection.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        if (n > 0)
            m_in.append(buffer, n);
    }
    return true;
}

bool Connection::ReadLine(QByteArray& line)
{
    qsizetype end = -1;
    while ((end = m_in.indexOf("\r\n")) < 0) {
        // Asking Fill for one byte more than is buffered reads whatever arrives next. More than
        // 4096 bytes without a line end is treated as no answer.
        if (m_in.size() > 4096 || !Fill(m_in.size() + 1))
            return false;
    }
    line = m_in.left(end);
    // The line and its CRLF are removed. Anything after them stays buffered for Call.
    m_in.remove(0, end + 2);
    return true;
}

bool Connection::Open()
{
    // The protocol requires a single nul byte first. The uid's decimal digits are then
    // hex-encoded, so uid 1000 becomes "31303030".
    const QByteArray hello =
        QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::geteuid()).toHex() + "\r\n";
    QByteArray line;
    if (!Send(hello) || !ReadLine(line))
        return false;
    // Set only when a line actually came back and it is not an OK.
    m_refused = !line.startsWith("OK ");
    if (m_refused || !Send("BEGIN\r\n"))
        return false;
    return Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello").ok;
}

Reply Connection::Call(const QByteArray& destination, const QByteArray& path, const QByteArray& interface,
                       const QByteArray& member, const QList<QByteArray>& arguments, bool autoStart)
{
    // Serials start at 1 with Hello, so the reply serial 0 left by a message without one never
    // matches.
    const quint32 serial = ++m_serial;
    QByteArray body;
    for (const QByteArray& argument : arguments)
        PutString(body, argument);
    QByteArray message;
    // The four header bytes are the byte order, the message type, the flags and protocol version
    // 1.
    message.append('l').append(MethodCall).append(autoStart ? '\0' : NoAutoStart).append('\1');
    PutUint32(message, quint32(body.size()));
    PutUint32(message, serial);
    QByteArray fields;
    PutField(fields, FieldPath, 'o', path);
    PutField(fields, FieldInterface, 's', interface);
    PutField(fields, FieldMember, 's', member);
    PutField(fields, FieldDestination, 's', destination);
    if (!arguments.isEmpty())
        PutField(fields, FieldSignature, 'g', QByteArray(arguments.size(), 's'));
    // The fields' offsets count from the message's start, 16 bytes before them.
    PutUint32(message, quint32(fields.size()));
    message.append(fields);
    // The body starts on an 8-byte boundary after the header fields.
    Pad(message, 8);
    message.append(body);
    if (!Send(message))
        return {};

    // Messages come in order: signals (NameAcquired after Hello) and whatever else is skipped until the
    // answer to this call.
    for (;;) {
        if (!Fill(16))
            return {};
        // A received message may use either byte order, and the Reader follows it.
        const bool big = m_in[0] == 'B';
        if (!big && m_in[0] != 'l')
            return {};
        const char type = m_in[1];
        quint32 bodyLength = 0, fieldsLength = 0;
        Reader head(m_in, big);
        // The body length sits at offset 4 and the fields array's length at offset 12, in the
        // message's own byte order.
        head.Seek(4);
        head.Uint32(bodyLength);
        head.Seek(12);
        head.Uint32(fieldsLength);
        // Limits the buffering, and keeps total from growing out of range.
        if (bodyLength > LargestMessage || fieldsLength > LargestMessage)
            return {};
        // For example, 61 bytes of fields end at 77, so the body starts at 80.
        const qsizetype bodyAt = (16 + qsizetype(fieldsLength) + 7) / 8 * 8;
        const qsizetype total = bodyAt + qsizetype(bodyLength);
        if (!Fill(total))
            return {};
        const QByteArray whole = m_in.left(total);
        // The message leaves the buffer before it is parsed, so a skipped or malformed one does
        // not stay behind.
        m_in.remove(0, total);

        Reader in(whole, big);
        in.Seek(16);
        quint32 replySerial = 0;
        QByteArray signature;
        // Reads fields until the end of the array, whose length was declared at offset 12.
        while (in.At() < 16 + qsizetype(fieldsLength)) {
            char code = 0;
            QByteArray fieldType, text;
            if (!in.Align(8) || !in.Byte(code) || !in.Text(fieldType, true))
                return {};
            if (fieldType == "u") {
                quint32 value = 0;
                if (!in.Uint32(value))
                    return {};
                if (code == FieldReplySerial)
                    replySerial = value;
            } else if (fieldType == "s" || fieldType == "o" || fieldType == "g") {
                if (!in.Text(text, fieldType == "g"))
                    return {};
                if (code == FieldSignature)
                    signature = text;
            } else {
                return {}; // no other types in the header of a bus's replies
            }
        }
        // Signals, calls and replies to other serials are passed over.
        if ((type != MethodReturn && type != Error) || replySerial != serial)
            continue;
        Reply reply;
        reply.answered = true;
        reply.ok = type == MethodReturn;
        // Header parsing stops at the end of the fields, and the body begins after their padding.
        in.Seek(bodyAt);
        quint32 value = 0;
        // Only the first argument is read. A string that cannot be read leaves text empty, yet the
        // reply still counts as answered.
        if (reply.ok && signature.startsWith('s'))
            in.Text(reply.text, false);
        else if (reply.ok && signature.startsWith('b') && in.Uint32(value))
            reply.flag = value != 0;
        return reply;
    }
}

} // namespace DBusWire
