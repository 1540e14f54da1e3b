// What stands at the settings file's name decides whether the store touches it: a regular file, or a link
// to a regular file of the user's, is read and written (through the link); a pipe, device node, socket,
// dangling link or a link to anything else is neither opened for reading nor replaced, and the start goes
// on as with a missing file. A store lock left by a crash is cleared at start.
#include "support/FileKinds.h"
#include "support/StoredReminder.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"

#include "app/Startup.h"
#include "platform/posix/InstanceLockFolders.h"
#include "platform/posix/SettingsFile.h"
#include "shell/Settings.h"
#include "ui/forms/frmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace modHelp;
using namespace SettingsStore;
using namespace StoredReminder;

namespace
{

const QDate Today(2026, 12, 12);

// What a regular file with a stored date looks like, written by the store itself.
QByteArray StoreBytes(const QDate& day)
{
    QFile::remove(File());
    if (!StoreDate(day))
        return {};
    QFile file(File());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Thing = FileKinds::Kind;

// The kind, device number, link target and contents of whatever is at a path, to see that nothing changed.
QString Fingerprint(const QString& path)
{
    struct stat info {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    QString print = QStringLiteral("mode %1 dev %2").arg(info.st_mode, 0, 8).arg(info.st_rdev);
    if (S_ISLNK(info.st_mode))
        print += QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
    if (S_ISREG(info.st_mode))
        print += QStringLiteral(" bytes ") + QString::fromLatin1(Bytes(path).toHex());
    return print;
}

// Watches a pipe the program must never open: should anything open it for reading and wait for a
// writer, a writer comes and goes at once, so that the test fails instead of hanging.
class PipeUnblocker
{
public:
    ~PipeUnblocker() { Stop(); }
    void Watch(const QString& path)
    {
        path_ = QFile::encodeName(path);
        running_ = true;
        thread_ = std::thread([this] {
            while (running_) {
                // Succeeds only while a reader waits in open().
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    // Whether anything opened the pipe.
    bool Stop()
    {
        running_ = false;
        if (thread_.joinable())
            thread_.join();
        return opened_;
    }

private:
    QByteArray path_;
    std::atomic<bool> running_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

} // namespace

Q_DECLARE_METATYPE(Thing)

class SettingsFileKindsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;
    std::unique_ptr<QTemporaryDir> elsewhere; // link targets live here
    FileKinds::Maker kinds;

    // Puts the thing at the settings file's name; its target (if any) in `elsewhere`. Skips what needs
    // privileges the test does not have.
    bool Plant(Thing thing, const QByteArray& ownContent)
    {
        return kinds.Make(thing, File(), elsewhere->filePath(QStringLiteral("target")), ownContent);
    }

private slots:
    void init()
    {
        QFile::remove(File());
        elsewhere = std::make_unique<QTemporaryDir>();
        QVERIFY(elsewhere->isValid());
        desktop = std::make_unique<StandInDesktop>();
        desktop->today = Today;
    }
    void cleanup()
    {
        desktop.reset();
        kinds.Clear();
        QFile::remove(File());
        QDir(File() + StoreLockSuffix).removeRecursively();
        QFile::remove(File() + StoreLockSuffix);
        elsewhere.reset();
        InstanceLock::Release();
    }

    void notAFile_data()
    {
        QTest::addColumn<Thing>("thing");
        // clang-format off
        QTest::newRow("named pipe") << Thing::Fifo;
        QTest::newRow("device node") << Thing::Device;
        QTest::newRow("socket") << Thing::Socket;
        QTest::newRow("dangling link") << Thing::DanglingLink;
        QTest::newRow("link to a named pipe") << Thing::LinkToFifo;
        QTest::newRow("link to a device node") << Thing::LinkToDevice;
        QTest::newRow("link to someone else's file") << Thing::LinkToOthersFile;
        // clang-format on
    }
    void notAFile()
    {
        QFETCH(Thing, thing);
        // An old date that would bring the reminder if it were read.
        const QByteArray oldDate = StoreBytes(Today.addDays(-30));
        QVERIFY(!oldDate.isEmpty());
        QFile::remove(File());
        if (!Plant(thing, oldDate)) {
            if (::geteuid() != 0 &&
                (thing == Thing::Device || thing == Thing::LinkToDevice || thing == Thing::LinkToOthersFile))
                QSKIP("making a device node or another user's file needs root");
            QFAIL("cannot put the thing in place");
        }
        const QString target = elsewhere->filePath(QStringLiteral("target"));
        const QString before = Fingerprint(File());
        const QString targetBefore = Fingerprint(target);

        StartAndExpectQuestionWindow(*desktop);
        if (QTest::currentTestFailed())
            return;
        // Treated as a missing file: nothing read, so no reminder; today cannot be recorded either.
        QVERIFY(desktop->messages.empty());
        QCOMPARE(StoredText(), QString());
        QVERIFY(!StoreRaw(QStringLiteral("x")));
        FlushSettings();
        QCOMPARE(Fingerprint(File()), before);
        QCOMPARE(Fingerprint(target), targetBefore);
        QVERIFY(QDir(QFileInfo(File()).absolutePath())
                    .entryList({QStringLiteral("lumenfold.ini.*")},
                               QDir::AllEntries | QDir::System | QDir::Hidden)
                    .isEmpty());
    }

    // A dotfile manager's link to a regular file of the user's: read and written through the link, which
    // stays a link.
    void linkToOwnFile()
    {
        const QByteArray oldDate = StoreBytes(Today.addDays(-30));
        QVERIFY(!oldDate.isEmpty());
        QFile::remove(File());
        QVERIFY(Plant(Thing::LinkToOwnFile, oldDate));
        desktop->answers.push_back(Desktop::MsgAnswer::No);
        StartAndExpectQuestionWindow(*desktop);
        QCOMPARE(desktop->messages.size(), std::size_t(1)); // the old date was read: the reminder
        QVERIFY(QFileInfo(File()).isSymLink());
        QCOMPARE(StoredText(), Today.toString(Qt::ISODate));
        QCOMPARE(Bytes(elsewhere->filePath(QStringLiteral("target"))), Bytes(File()));
    }

    void leftoverStoreLock_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("instanceLock");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("cleared");
        // clang-format off
        const QByteArray otherHost = "4242\nlumenfold\nsomewhere-else\n";
        QTest::newRow("empty, instance lock held") << QByteArray() << true << 0 << true;
        QTest::newRow("garbage, instance lock held") << QByteArray("\x01\xff garbage") << true << 0 << true;
        QTest::newRow("another host's, instance lock held") << otherHost << true << 0 << true;
        QTest::newRow("empty and old, no instance lock") << QByteArray() << false << 60 << true;
        // Could belong to a write in progress of a copy running unguarded: left to its owner.
        QTest::newRow("empty and fresh, no instance lock") << QByteArray() << false << 0 << false;
        // clang-format on
    }
    void leftoverStoreLock()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, instanceLock);
        QFETCH(int, ageSeconds);
        QFETCH(bool, cleared);
        const QString lock = File() + QStringLiteral(".lock");
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (ageSeconds > 0) {
            const time_t then = time(nullptr) - ageSeconds;
            const utimbuf times{then, then};
            QVERIFY(::utime(QFile::encodeName(lock).constData(), &times) == 0);
        }
        if (instanceLock) {
            QTemporaryDir runtime;
            QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner));
            QCOMPARE(InstanceLock::Acquire({runtime.path()}), InstanceLock::Outcome::Acquired);
        }
        ClearLeftoverLock();
        QCOMPARE(!QFileInfo::exists(lock), cleared);
        if (!cleared)
            return;
        // The start that follows records today at once.
        StartAndExpectQuestionWindow(*desktop);
        QCOMPARE(StoredText(), Today.toString(Qt::ISODate));
        QVERIFY(!QFileInfo::exists(lock));
    }

    // A store lock that cannot be had (a folder in its place, another host's lock that is not yet old
    // enough to count as left over, a pipe that another program made) makes a write give up after a moment
    // instead of waiting for ever: the start goes on, today is not recorded, and the stored date stays.
    // A pipe is never opened at all: opening it would wait for a writer. One that appears while the
    // program runs does not hold the flush before the end.
    void lockThatCannotBeHad_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("storedDaysAgo"); // -1: nothing stored
        QTest::addColumn<bool>("afterStart");
        // clang-format off
        for (const char* kind : {"folder", "folder with a file in it", "another host's fresh lock",
                                 "named pipe", "link to a named pipe"}) {
            QTest::addRow("%s, nothing stored", kind) << kind << -1 << false;
            QTest::addRow("%s, a date 30 days ago", kind) << kind << 30 << false;
        }
        QTest::newRow("named pipe made after the start") << "named pipe" << 3 << true;
        // clang-format on
    }
    void lockThatCannotBeHad()
    {
        QFETCH(QString, kind);
        QFETCH(int, storedDaysAgo);
        QFETCH(bool, afterStart);
        if (storedDaysAgo >= 0)
            QVERIFY(StoreDate(Today.addDays(-storedDaysAgo)));
        const QString before = StoredText();
        const QString lock = File() + StoreLockSuffix;
        PipeUnblocker unblocker;
        // Gone before the unblocker stops, whatever fails: a write after the test would wait on a pipe.
        const auto removeLock = qScopeGuard([&lock] {
            QDir(lock).removeRecursively();
            QFile::remove(lock);
        });
        const auto plant = [&] {
            if (kind.startsWith(QLatin1String("folder"))) {
                QVERIFY(QDir().mkpath(lock));
                if (kind.contains(QLatin1String("file")))
                    QVERIFY(QFile(lock + QStringLiteral("/x")).open(QIODevice::WriteOnly));
            } else if (kind.contains(QLatin1String("pipe"))) {
                const QString pipe = kind.startsWith(QLatin1String("link"))
                                         ? elsewhere->filePath(QStringLiteral("pipe"))
                                         : lock;
                QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
                if (pipe != lock)
                    QVERIFY(QFile::link(pipe, lock));
                unblocker.Watch(pipe);
            } else {
                QFile file(lock);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("4242\nlumenfold\nsomewhere-else\n");
            }
        };
        if (!afterStart)
            plant();
        desktop->answers.push_back(Desktop::MsgAnswer::No);
        StartAndExpectQuestionWindow(*desktop);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(desktop->messages.size(), std::size_t(storedDaysAgo > 14 ? 1 : 0));
        QCOMPARE(StoredText(), before);
        if (afterStart)
            plant();
        QVERIFY(!StoreRaw(QStringLiteral("x")));
        FlushSettings();
        QCOMPARE(StoredText(), before);
        QVERIFY2(!unblocker.Stop(), "a write opened the pipe and waited on it");
        QDir(lock).removeRecursively();
        QFile::remove(lock);
        // With the lock gone, writes go through again.
        QVERIFY(StoreRaw(QStringLiteral("x")));
    }

    // The lock ClearLeftoverLock clears and writes wait for is the store's own: Qt's settings lock
    // "<file>.lock" for each write. A stale one there is taken over by Qt's own write and gone after it;
    // were Qt to lock another name, it would stay, and the program would watch the wrong file.
    void theStoreLocksTheFileThatIsCleared()
    {
        const QString lock = File() + StoreLockSuffix;
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const time_t then = time(nullptr) - 60; // well past the lock's stale time of 30 s
        const utimbuf times{then, then};
        QVERIFY(::utime(QFile::encodeName(lock).constData(), &times) == 0);
        {
            // Qt's store alone, without the program's own check of the lock before a write.
            QSettings store(QSettings::IniFormat, QSettings::UserScope, ProgramName());
            store.setValue(QStringLiteral("probe"), 1);
            store.sync();
            QCOMPARE(store.status(), QSettings::NoError);
        }
        QVERIFY(!QFileInfo::exists(lock));
    }
};

LUMENFOLD_TEST_MAIN(SettingsFileKindsTest)
#include "test_settings_file_kinds.moc"
