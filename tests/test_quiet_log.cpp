// What the program prints never holds what the user typed: addresses in messages are cut down, and the
// launcher and browser it starts cannot print at all. Also the choice of X11 on a Wayland desktop.
#include "app/Startup.h"
#include "platform/QuietLog.h"
#include "platform/WindowSystem.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// Points fd 2 (or 1) at a file of the test's own while alive.
class CapturedFd
{
public:
    CapturedFd(int fd, const QString& path) : fd_(fd), saved_(::dup(fd))
    {
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, fd_);
        ::close(file);
    }
    ~CapturedFd()
    {
        ::dup2(saved_, fd_);
        ::close(saved_);
    }

private:
    int fd_;
    int saved_;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestQuietLog : public QObject
{
    Q_OBJECT

private slots:
    void redact_data();
    void redact();
    void messagesReachTheErrorOutputRedacted();
    void startedProgramsCannotPrint();
    void platformChoice_data();
    void platformChoice();
};

void TestQuietLog::redact_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    const QString referral = QStringLiteral("https://www.orrisel.example/zkor-refer-a-friend.php");
    QTest::newRow("no address") << "Nothing to hide here"
                                << "Nothing to hide here";
    QTest::newRow("quoted, as Qt warns of a missing browser")
        << "Unable to detect a web browser to launch '" + referral +
               "?taf1=Ann%20Lee&taf2=ann@x.example&taf3=Hi&taf4=Bob&taf5=bob@y.example&taf6=x'"
        << "Unable to detect a web browser to launch '" + referral + "'";
    QTest::newRow("a typed quote inside the quoted address")
        << "launch '" + referral + "?taf1=O'Neil&taf2=o'n@x.example' now"
        << "launch '" + referral + "' now";
    QTest::newRow("unquoted, as a failed launch reports")
        << "Launch failed (xdg-open " + referral + "?taf1=Ann&taf5=bob@y.example)"
        << "Launch failed (xdg-open " + referral;
    QTest::newRow("user name, port and fragment")
        << "open <https://ann:secret@host.example:8080/a/b#ann@x.example> failed"
        << "open <https://host.example/a/b> failed";
    QTest::newRow("two quoted addresses keep the text between them out")
        << "'https://a.example/p?x=1' and 'mailto://b.example/q?y=2'"
        << "'https://a.example/p'";
    QTest::newRow("no host") << "see file:///home/ann/secret.txt"
                             << "see file://";
    QTest::newRow("letters beyond ASCII in the path") << "'https://www.example/pfad/ä?taf1=Zoë'"
                                                      << "'https://www.example/pfad/%C3%A4'";
}

void TestQuietLog::redact()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(QuietLog::Redact(message), expected);
}

void TestQuietLog::messagesReachTheErrorOutputRedacted()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stderr"));
    QtMessageHandler previous = nullptr;
    {
        const CapturedFd capture(STDERR_FILENO, path);
        previous = QuietLog::Install();
        qWarning("Unable to detect a web browser to launch '%s'",
                 "https://www.orrisel.example/p.php?taf1=Secret%20Name&taf2=secret@x.example");
        // Silencing started programs does not silence the program's own messages.
        QuietLog::WithoutOutput([] { qWarning("Launch failed (xdg-open https://h.example/q?taf4=Hidden)"); });
    }
    qInstallMessageHandler(previous);
    const QByteArray written = readAll(path);
    QVERIFY2(written.contains("launch 'https://www.orrisel.example/p.php'"), written.constData());
    QVERIFY2(written.contains("Launch failed (xdg-open https://h.example/q"), written.constData());
    for (const char* secret : {"Secret", "secret@", "taf", "Hidden"})
        QVERIFY2(!written.contains(secret), written.constData());
}

void TestQuietLog::startedProgramsCannotPrint()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("stdout")), err = dir.filePath(QStringLiteral("stderr"));
    const QString done = dir.filePath(QStringLiteral("done"));
    {
        const CapturedFd captureOut(STDOUT_FILENO, out), captureErr(STDERR_FILENO, err);
        bool started = false;
        QuietLog::WithoutOutput([&] {
            started = QProcess::startDetached(
                QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("echo taf1=Ann; echo taf2=ann@x.example >&2; : >'%1'").arg(done)});
        });
        QVERIFY(started);
        QTRY_VERIFY(QFile::exists(done));
        // The program's own output is back where it was.
        ::write(STDERR_FILENO, "after\n", 6);
    }
    QCOMPARE(readAll(out), QByteArray());
    QCOMPARE(readAll(err), QByteArray("after\n"));
}

void TestQuietLog::platformChoice_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("chooses");
    QTest::newRow("Wayland with Xwayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << true;
    QTest::newRow("Wayland session, socket by default")
        << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray(":0") << true;
    QTest::newRow("X11 only") << QByteArray() << QByteArray() << QByteArray("x11") << QByteArray(":0")
                              << false;
    QTest::newRow("Wayland without Xwayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray() << false;
    QTest::newRow("the user chose by variable")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << false;
}

void TestQuietLog::platformChoice()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, display);
    QFETCH(bool, chooses);
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    const auto set = [](const char* name, const QByteArray& value) {
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", platform);
    set("WAYLAND_DISPLAY", wayland);
    set("XDG_SESSION_TYPE", session);
    set("DISPLAY", display);
    const bool chose = WindowSystem::Choose();
    const QByteArray result = qgetenv("QT_QPA_PLATFORM");
    if (chose)
        WindowSystem::ForgetChoice();
    const QByteArray afterwards = qgetenv("QT_QPA_PLATFORM");
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", saved);
    QCOMPARE(chose, chooses);
    QCOMPARE(result, chooses ? QByteArray("xcb;wayland") : platform);
    QCOMPARE(afterwards, platform); // the user's setting, or none, once the application object exists
}

LUMENFOLD_TEST_MAIN(TestQuietLog)
#include "test_quiet_log.moc"
