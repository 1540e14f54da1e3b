#include "platform/QuietLog.h"

#include <fcntl.h>
#include <unistd.h>

namespace QuietLog
{
namespace
{

// Where messages go: a copy of the error output taken at installation, so that WithoutOutput silences
// started programs but not the program's own (redacted) messages.
int logFd = STDERR_FILENO;

void Handler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const QByteArray line = Redact(message).toLocal8Bit() + '\n';
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(logFd, line.constData() + done, size_t(line.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
}

} // namespace

QtMessageHandler Install()
{
    const int copy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (copy >= 0)
        logFd = copy;
    return qInstallMessageHandler(Handler);
}

void WithoutOutput(const std::function<void()>& work)
{
    // Should the redirection fail (no file descriptors left), the work still runs: the page matters more.
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int saved[2] = {::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3),
                          ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3)};
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (nowhere >= 0 && saved[fd - STDOUT_FILENO] >= 0)
            ::dup2(nowhere, fd);
    }
    work();
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (saved[fd - STDOUT_FILENO] >= 0) {
            ::dup2(saved[fd - STDOUT_FILENO], fd);
            ::close(saved[fd - STDOUT_FILENO]);
        }
    }
    if (nowhere >= 0)
        ::close(nowhere);
}

} // namespace QuietLog
