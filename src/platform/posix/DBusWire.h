#pragma once
// Just enough of the D-Bus wire to ask a bus a question with a time limit, before the application object
// exists. Qt's own connections wait without limit on a bus that accepts and never answers; these give up
// when their time is over. Nothing here starts a bus, and a connection is closed with its object.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>

namespace DBusWire
{

// An address of a kind that exists to say "no bus": a connection to it fails at once, nothing is
// launched to serve it, and the programs started later see the same.
inline const QByteArray NoBus = QByteArrayLiteral("disabled:");
// How long a running bus, or a running program on it, may take to answer.
inline constexpr int AnswerMs = 500;

// The socket of the first unix address in a D-Bus address list (non-blocking, close-on-exec), -1 when
// there is none (another transport: not looked at), -2 when nobody listens there (a client finds that
// out at once as well).
int Connect(const QByteArray& addresses);

// A reply's first argument, when it is a string or a boolean.
struct Reply {
    bool answered = false; // a reply came (a method return or an error) before the end of the time
    bool ok = false;       // a method return
    bool flag = false;     // a boolean answer
    QByteArray text;       // a string answer
};

class Connection
{
public:
    // Takes the socket of Connect; every wait below ends by the deadline (milliseconds from now).
    Connection(int fd, int deadlineMs);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The handshake (EXTERNAL, as this user) and the bus's Hello: false when either does not come in time.
    bool Open();
    // After Open: the bus answered the handshake and would not let the program in.
    bool Refused() const { return m_refused; }
    // One method call with string arguments; the reply, or none (ok false) when the time is over.
    // autoStart false: a name nobody owns is not started for the question.
    Reply Call(const QByteArray& destination, const QByteArray& path, const QByteArray& interface,
               const QByteArray& member, const QList<QByteArray>& arguments = {}, bool autoStart = true);
    // Moves the deadline to so many milliseconds from now.
    void Extend(int deadlineMs);

private:
    bool Send(const QByteArray& bytes);
    // Reads until `length` bytes are buffered; false when the time is over or the bus hung up.
    bool Fill(qsizetype length);
    bool ReadLine(QByteArray& line);

    int m_fd;
    int m_deadlineMs;
    QElapsedTimer m_clock;
    QByteArray m_in;
    quint32 m_serial = 0;
    bool m_refused = false;
};

} // namespace DBusWire
