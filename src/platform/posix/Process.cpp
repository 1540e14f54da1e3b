#include "platform/Process.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace Process
{

void End()
{
    std::fflush(nullptr);
    ::_exit(0);
}

void SurviveBrokenPipes()
{
    // A handler that does nothing rather than SIG_IGN: an ignored signal stays ignored across exec, a
    // handled one is reset, so the browser and the launcher keep the usual SIGPIPE.
    struct sigaction action {
    };
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}

void NoBusAutolaunch()
{
    // An address of a kind that exists to say "no bus": a connection fails at once, and nothing is
    // launched to serve it. Programs started later see the same: no bus of this program's making.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
}

} // namespace Process
