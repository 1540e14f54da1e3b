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

void Handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt's fatal messages (no window system could be reached, above all) would abort with a core dump
    // and a page of advice: the first line is said, and the program ends with a failure status.
    const QString text = type == QtFatalMsg ? message.section(QLatin1Char('\n'), 0, 0) : message;
    const QByteArray line = Redact(text).toLocal8Bit() + '\n';
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(logFd, line.constData() + done, size_t(line.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    if (type == QtFatalMsg)
        ::_exit(1);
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
