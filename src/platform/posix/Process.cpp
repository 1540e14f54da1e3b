#include "platform/Process.h"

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

} // namespace Process
