#include "platform/QuietLog.h"

#include <windows.h>

// A program of the Windows GUI subsystem has no console and never opens one: Qt's messages go to the
// debugger's output (OutputDebugString), and to the error output only when whoever started the program
// gave it one. Either way every address is cut down first (Redact).
namespace QuietLog
{
namespace
{

// The error output as it was at installation, so that WithoutOutput silences started programs but not
// the program's own (redacted) messages; null when the program was given none.
HANDLE logHandle = nullptr;

void handler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const QString line = Redact(message) + QLatin1Char('\n');
    ::OutputDebugStringW(reinterpret_cast<const wchar_t*>(line.utf16()));
    if (!logHandle)
        return;
    const QByteArray bytes = line.toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        if (!::WriteFile(logHandle, bytes.constData() + done, DWORD(bytes.size() - done), &n, nullptr) ||
            n == 0)
            break;
        done += n;
    }
}

} // namespace

QtMessageHandler Install()
{
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    HANDLE copy = nullptr;
    if (error && error != INVALID_HANDLE_VALUE &&
        ::DuplicateHandle(::GetCurrentProcess(), error, ::GetCurrentProcess(), &copy, 0, FALSE,
                          DUPLICATE_SAME_ACCESS))
        logHandle = copy;
    return qInstallMessageHandler(handler);
}

void WithoutOutput(const std::function<void()>& work)
{
    // The shell starts the browser with the standard handles it finds: the null device, for the while.
    const HANDLE nowhere = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, 0, nullptr);
    const HANDLE saved[2] = {::GetStdHandle(STD_OUTPUT_HANDLE), ::GetStdHandle(STD_ERROR_HANDLE)};
    const bool swap = nowhere != INVALID_HANDLE_VALUE;
    if (swap) {
        ::SetStdHandle(STD_OUTPUT_HANDLE, nowhere);
        ::SetStdHandle(STD_ERROR_HANDLE, nowhere);
    }
    work();
    if (swap) {
        ::SetStdHandle(STD_OUTPUT_HANDLE, saved[0]);
        ::SetStdHandle(STD_ERROR_HANDLE, saved[1]);
        ::CloseHandle(nowhere);
    }
}

} // namespace QuietLog
