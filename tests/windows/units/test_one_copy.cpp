// One copy per user: the named mutex, seen from this process and from other processes, and given up by the
// system when its holder ends, however it ends (Process::End included, whose status is 0).
#include "platform/InstanceLock.h"
#include "platform/Process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace
{

// This program run again as another process: it takes the lock and reports the outcome as its status.
int Probe()
{
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe")});
    if (!probe.waitForFinished(30000))
        return -1;
    return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -2;
}

// Another process that takes the lock, says so and keeps it until it is killed or told to end.
class Holder
{
public:
    explicit Holder(const char* mode)
    {
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
        process.waitForReadyRead(30000);
        said = process.readAll().trimmed();
    }
    ~Holder()
    {
        process.kill();
        process.waitForFinished(30000);
    }
    QProcess process;
    QByteArray said;
};

int Code(InstanceLock::Outcome outcome)
{
    return int(outcome);
}

} // namespace

class OneCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { InstanceLock::Release(); }

    void heldHere()
    {
        QVERIFY(!InstanceLock::Held());
        QCOMPARE(InstanceLock::AcquireForUser(), InstanceLock::Outcome::Acquired);
        QVERIFY(InstanceLock::Held());
        // Taking it again in the same process changes nothing.
        QCOMPARE(InstanceLock::AcquireForUser(), InstanceLock::Outcome::Acquired);
        QCOMPARE(Probe(), Code(InstanceLock::Outcome::HeldByOther));
        InstanceLock::Release();
        QVERIFY(!InstanceLock::Held());
        QCOMPARE(Probe(), Code(InstanceLock::Outcome::Acquired));
    }

    void heldByAnotherProcess()
    {
        Holder holder("--hold");
        QCOMPARE(holder.said, QByteArray("held"));
        QCOMPARE(InstanceLock::AcquireForUser(), InstanceLock::Outcome::HeldByOther);
        QVERIFY(!InstanceLock::Held());
        // Killed: the system closes its handles and the lock is free at once.
        holder.process.kill();
        QVERIFY(holder.process.waitForFinished(30000));
        QCOMPARE(InstanceLock::AcquireForUser(), InstanceLock::Outcome::Acquired);
    }

    void endedProcessGivesItUp()
    {
        Holder holder("--hold-then-end");
        QCOMPARE(holder.said, QByteArray("held"));
        // The holder ends by itself right after its line, so the wait for that line may already have seen
        // it end; waitForFinished is false for a process that is no longer running.
        if (holder.process.state() != QProcess::NotRunning)
            QVERIFY(holder.process.waitForFinished(30000));
        QCOMPARE(holder.process.state(), QProcess::NotRunning);
        QCOMPARE(holder.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(holder.process.exitCode(), 0);
        // Nothing after End ran: the line written after it never came.
        QCOMPARE(holder.process.readAll(), QByteArray());
        QCOMPARE(InstanceLock::AcquireForUser(), InstanceLock::Outcome::Acquired);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0)
        return int(InstanceLock::AcquireForUser());
    if (argc > 1 && std::strncmp(argv[1], "--hold", 6) == 0) {
        if (InstanceLock::AcquireForUser() != InstanceLock::Outcome::Acquired)
            return 3;
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        if (std::strcmp(argv[1], "--hold-then-end") == 0) {
            // Output still in the buffer is written, as End promises; then nothing more runs.
            std::fputs("", stdout);
            Process::End();
            std::fputs("after the end\n", stdout);
            std::fflush(stdout);
            return 4;
        }
        char line[16];
        std::fgets(line, sizeof line, stdin); // until killed
        return 0;
    }
    QCoreApplication app(argc, argv);
    OneCopyTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_one_copy.moc"
