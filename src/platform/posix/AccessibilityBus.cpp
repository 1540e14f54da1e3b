#include "platform/AccessibilityBus.h"

#include "platform/WindowSystem.h"
#include "platform/posix/DBusWire.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace AccessibilityBus
{
namespace
{

// Qt's bridge takes AT_SPI_BUS_ADDRESS before anything else: given DBusWire::NoBus, its connection
// fails at once and it asks nothing more.
using DBusWire::AnswerMs;
using DBusWire::NoBus;
// How long the registry may take when the bus starts it for the question (Qt's question starts it too).
constexpr int StartMs = 3000;

const QByteArray DBus = QByteArrayLiteral("org.freedesktop.DBus");
const QByteArray DBusPath = QByteArrayLiteral("/org/freedesktop/DBus");
const QByteArray Launcher = QByteArrayLiteral("org.a11y.Bus");
const QByteArray Registry = QByteArrayLiteral("org.a11y.atspi.Registry");

// The accessibility bus the session bus's launcher names; empty for none. `stuck` when the launcher is
// there and does not answer: Qt would read its properties, waiting 25 seconds for each. `sessionBus`
// false when there is no session bus to reach: then Qt's bridge looks for no accessibility bus at all.
QByteArray FromSessionBus(bool& stuck, bool& sessionBus)
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const int fd = DBusWire::Connect(bus);
    // Nobody at its address, or left out: Qt finds no session bus. Another transport may be up.
    sessionBus = fd >= 0 || (fd == -1 && !bus.isEmpty() && bus != NoBus);
    if (fd < 0)
        return {};
    DBusWire::Connection session(fd, AnswerMs);
    // SessionBus::Settle has left out a bus that does not answer at all.
    if (!session.Open())
        return {};
    const DBusWire::Reply there = session.Call(DBus, DBusPath, DBus, "NameHasOwner", {Launcher});
    if (!there.ok || !there.flag)
        return {}; // Qt only watches for it to come, and does not start it
    const DBusWire::Reply address =
        session.Call(Launcher, "/org/a11y/bus", Launcher, "GetAddress", {}, false);
    stuck = !address.answered;
    return address.text;
}

// Whether the accessibility bus at the address, and its registry, answer Qt's first questions in time.
// A bus nobody listens on counts as answering: Qt finds that out at once as well.
bool Answers(const QByteArray& address)
{
    const int fd = DBusWire::Connect(address);
    if (fd < 0)
        return true;
    DBusWire::Connection bus(fd, AnswerMs);
    if (!bus.Open())
        return false;
    const DBusWire::Reply running = bus.Call(DBus, DBusPath, DBus, "NameHasOwner", {Registry});
    if (!running.answered)
        return false;
    bus.Extend(running.flag ? AnswerMs : StartMs);
    return bus.Call(Registry, "/org/a11y/atspi/registry", Registry, "GetRegisteredEvents").answered;
}

} // namespace

void Settle()
{
    bool stuck = false;
    QList<QByteArray> addresses;
    const QByteArray given = qgetenv("AT_SPI_BUS_ADDRESS");
    if (!given.isEmpty())
        addresses << given; // Qt takes this one and looks no further
    else {
        bool sessionBus = false;
        addresses << FromSessionBus(stuck, sessionBus);
        if (sessionBus)
            addresses << WindowSystem::AccessibilityBusOnDisplay();
    }
    addresses.removeAll(QByteArray());
    if (addresses.size() == 2 && addresses[0] == addresses[1])
        addresses.removeLast();
    for (const QByteArray& address : std::as_const(addresses))
        stuck = stuck || !Answers(address);
    if (stuck) {
        qWarning("The accessibility bus does not answer: starting without it (no screen reader).");
        qputenv("AT_SPI_BUS_ADDRESS", NoBus);
    }
}

} // namespace AccessibilityBus
