// The quiet log of the Windows program: Qt's messages reach the error output it was given with every
// address cut down, never what was typed into it, and a program started meanwhile (the browser) is handed
// no output to print into.
#include "platform/QuietLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace
{

HANDLE OpenForWriting(const QString& path)
{
    return ::CreateFileW(path.toStdWString().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void WriteTo(HANDLE handle, const QByteArray& bytes)
{
    DWORD written = 0;
    ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
}

} // namespace

class QuietLogTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString logPath;
    HANDLE log = INVALID_HANDLE_VALUE;
    HANDLE originalError = nullptr;
    QtMessageHandler previous = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        logPath = dir.filePath(QStringLiteral("error-output.txt"));
        log = OpenForWriting(logPath);
        QVERIFY(log != INVALID_HANDLE_VALUE);
        // The program is given this as its error output, then installs the log.
        originalError = ::GetStdHandle(STD_ERROR_HANDLE);
        ::SetStdHandle(STD_ERROR_HANDLE, log);
        previous = QuietLog::Install();
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(previous);
        ::SetStdHandle(STD_ERROR_HANDLE, originalError);
        ::CloseHandle(log);
    }

    void messagesAreCutDown()
    {
        qWarning("Could not open https://friend:secret@example.org/refer?name=Typed%%20Name#mail for you");
        const QByteArray written = Contents(logPath);
        QVERIFY2(written.contains("https://example.org/refer"), written.constData());
        QVERIFY2(!written.contains("secret"), written.constData());
        QVERIFY2(!written.contains("Typed"), written.constData());
        QVERIFY2(!written.contains("friend"), written.constData());
    }

    void startedProgramsGetNoOutput()
    {
        HANDLE seenInside = nullptr;
        QuietLog::WithoutOutput([&] {
            seenInside = ::GetStdHandle(STD_ERROR_HANDLE);
            // What a started program would print goes nowhere...
            WriteTo(seenInside, "leaked?typed=secret\n");
            WriteTo(::GetStdHandle(STD_OUTPUT_HANDLE), "leaked to the output\n");
            // ... while the program's own messages still reach its log.
            qWarning("inside: https://example.org/tell?friend=Typed");
        });
        QVERIFY(seenInside != log);
        QCOMPARE(::GetStdHandle(STD_ERROR_HANDLE), log);
        const QByteArray written = Contents(logPath);
        QVERIFY2(!written.contains("leaked"), written.constData());
        QVERIFY2(written.contains("inside: https://example.org/tell"), written.constData());
        QVERIFY2(!written.contains("Typed"), written.constData());
    }
};

QTEST_GUILESS_MAIN(QuietLogTest)
#include "test_quiet_log.moc"
