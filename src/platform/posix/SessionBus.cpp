#include "platform/SessionBus.h"

#include "platform/posix/DBusWire.h"

#include <QByteArray>
#include <QtGlobal>

namespace SessionBus
{
namespace
{

using DBusWire::AnswerMs;
using DBusWire::NoBus;

// Whether the bus at fd answers: the handshake, and once it lets the program in, the Hello call that Qt
// makes first and then waits on for 25 seconds. A bus that refuses the program answers too (Qt learns
// as quickly as this does that there is no bus to use).
bool Answers(int fd)
{
    DBusWire::Connection bus(fd, AnswerMs);
    return bus.Open() || bus.Refused();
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
    if (!Answers(fd)) { // the connection is closed by then
        qWarning("The session bus does not answer: starting without it (no screen reader).");
        qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
    }
}

} // namespace SessionBus
