// The one-copy lock: "another copy runs" only while a live process holds the kernel lock; whatever else a
// crash, another host or another account left at the lock's name or in place of its folder is taken
// over or passed by, and with no usable folder at all the program still starts.
#include "app/Startup.h"
#include "platform/posix/InstanceLockFolders.h"
#include "shell/Desktop.h"
#include "support/FileKinds.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"
#include "ui/forms/frmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using InstanceLock::Outcome;

namespace
{

constexpr uid_t OtherUser = 65534;
const QFileDevice::Permissions Private =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

enum class Left {
    Nothing,
    Empty,
    Garbage,
    OtherHost,
    EmptyFolder,
    FullFolder,
    DanglingLink,
    LinkToOwnFile,
    Fifo,
    Device,
    Unreadable
};

QString Lock(const QString& folder)
{
    return folder + QLatin1Char('/') + InstanceLock::FileName;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds the lock the way another copy would: its own open file description with the kernel lock on it.
class OtherCopy
{
public:
    explicit OtherCopy(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
    }
    ~OtherCopy()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Locked() const { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

private:
    int fd_;
};

} // namespace

Q_DECLARE_METATYPE(Left)

class InstanceLockTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root; // every folder of a test lives in here
    QString runtime, fallback;

    QString MakeFolder(const QString& name, QFileDevice::Permissions permissions = Private)
    {
        const QString path = root->filePath(name);
        QDir().mkpath(path);
        QFile::setPermissions(path, permissions);
        return path;
    }

private slots:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        runtime = MakeFolder(QStringLiteral("runtime"));
        fallback = root->filePath(QStringLiteral("fallback")); // made by the lock when needed
    }
    void cleanup()
    {
        InstanceLock::Release();
        // Folders made read-only or given away must be emptied by their owner's rights again.
        QProcess::execute(QStringLiteral("chmod"),
                          {QStringLiteral("-R"), QStringLiteral("u+rwx"), root->path()});
        root.reset();
    }

    void leftOverLockFile_data()
    {
        QTest::addColumn<Left>("left");
        // clang-format off
        QTest::newRow("nothing") << Left::Nothing;
        QTest::newRow("empty file (crash before writing it)") << Left::Empty;
        QTest::newRow("random bytes") << Left::Garbage;
        QTest::newRow("another host's lock") << Left::OtherHost;
        QTest::newRow("empty folder") << Left::EmptyFolder;
        QTest::newRow("folder with contents") << Left::FullFolder;
        QTest::newRow("dangling link") << Left::DanglingLink;
        QTest::newRow("link to a file of the user's") << Left::LinkToOwnFile;
        QTest::newRow("named pipe") << Left::Fifo;
        QTest::newRow("device node") << Left::Device;
        QTest::newRow("unreadable file") << Left::Unreadable;
        // clang-format on
    }
    // Nobody holds the lock: the start takes it over (or passes to the next folder), and from then on a
    // second copy is refused.
    void leftOverLockFile()
    {
        QFETCH(Left, left);
        const QString lock = Lock(runtime);
        const QString outside = root->filePath(QStringLiteral("outside"));
        const QByteArray ownContent = "the user's own file\n";
        const QByteArray garbage = QByteArray::fromHex("00ff13370a0d7f80");
        FileKinds::Maker kinds;
        switch (left) {
        case Left::Nothing:
            break;
        case Left::Empty:
            QVERIFY(WriteBytes(lock, {}));
            break;
        case Left::Garbage:
            QVERIFY(WriteBytes(lock, garbage));
            break;
        case Left::OtherHost:
            QVERIFY(WriteBytes(lock, "4242\nlumenfold\nsomewhere-else\n"));
            break;
        case Left::EmptyFolder:
            QVERIFY(kinds.Make(FileKinds::Kind::EmptyFolder, lock));
            break;
        case Left::FullFolder:
            QVERIFY(kinds.Make(FileKinds::Kind::FolderWithFile, lock, {}, ownContent));
            break;
        case Left::DanglingLink:
            QVERIFY(kinds.Make(FileKinds::Kind::DanglingLink, lock, outside));
            break;
        case Left::LinkToOwnFile:
            QVERIFY(kinds.Make(FileKinds::Kind::LinkToOwnFile, lock, outside, ownContent));
            break;
        case Left::Fifo:
            QVERIFY(kinds.Make(FileKinds::Kind::Fifo, lock));
            break;
        case Left::Device:
            if (!kinds.Make(FileKinds::Kind::Device, lock))
                QSKIP("making a device node needs root");
            break;
        case Left::Unreadable:
            QVERIFY(kinds.Make(FileKinds::Kind::Unreadable, lock, {}, garbage));
            break;
        }

        QCOMPARE(InstanceLock::Acquire({runtime, fallback}), Outcome::Acquired);
        // A second copy (its own open of the file) is refused by the kernel.
        const QString held = left == Left::FullFolder ? Lock(fallback) : lock;
        QVERIFY(QFileInfo(held).isFile() && !QFileInfo(held).isSymLink());
        QVERIFY(!OtherCopy(held).Locked());
        // Nothing outside the lock's own name is touched; the lock file's bytes are never rewritten.
        switch (left) {
        case Left::Garbage:
            QCOMPARE(Bytes(lock), garbage);
            break;
        case Left::FullFolder:
            QCOMPARE(Bytes(lock + QStringLiteral("/keep")), ownContent);
            break;
        case Left::DanglingLink:
            QVERIFY(!QFileInfo::exists(outside));
            break;
        case Left::LinkToOwnFile:
            QCOMPARE(Bytes(outside), ownContent);
            break;
        default:
            break;
        }
        // Once the holder is gone, the next start gets the lock again.
        InstanceLock::Release();
        QVERIFY(OtherCopy(held).Locked());
    }

    // Only a live holder means another copy, and its death frees the lock whatever it leaves on disk.
    void liveHolder()
    {
        const QString lock = Lock(runtime);
        {
            OtherCopy other(lock);
            QVERIFY(other.Locked());
            QCOMPARE(InstanceLock::Acquire({runtime, fallback}), Outcome::HeldByOther);
            // Another copy found in the first folder is final: no second lock elsewhere.
            QVERIFY(!QFileInfo::exists(fallback));
        }
        QCOMPARE(InstanceLock::Acquire({runtime, fallback}), Outcome::Acquired);
        InstanceLock::Release();

        // A real process that holds the lock and is killed outright.
        QProcess holder;
        holder.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                            QStringLiteral("exec 9>>\"$0\" && flock -x 9 && "
                                                           "exec sleep 60"),
                                            lock});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY(!OtherCopy(lock).Locked());
        QCOMPARE(InstanceLock::Acquire({runtime, fallback}), Outcome::HeldByOther);
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QCOMPARE(InstanceLock::Acquire({runtime, fallback}), Outcome::Acquired);
    }

    // Programs started from this one (the browser) must not keep the lock once it ends.
    void notInheritedByChildren()
    {
        QCOMPARE(InstanceLock::Acquire({runtime}), Outcome::Acquired);
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        InstanceLock::Release();
        const bool freed = OtherCopy(Lock(runtime)).Locked();
        child.kill();
        child.waitForFinished();
        QVERIFY(freed);
    }

    void folders_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("usable");
        // clang-format off
        QTest::newRow("private folder") << "private" << true;
        QTest::newRow("missing: made private") << "missing" << true;
        QTest::newRow("open to the group and others") << "open" << false;
        QTest::newRow("a link to a private folder") << "link" << false;
        QTest::newRow("a plain file") << "file" << false;
        QTest::newRow("another account's folder") << "planted" << false;
        QTest::newRow("empty path") << "empty" << false;
        QTest::newRow("the root folder") << "root" << false;
        // clang-format on
    }
    void folders()
    {
        QFETCH(QString, how);
        QFETCH(bool, usable);
        QString path = root->filePath(QStringLiteral("folder"));
        if (how == QLatin1String("private")) {
            MakeFolder(QStringLiteral("folder"));
        } else if (how == QLatin1String("open")) {
            MakeFolder(QStringLiteral("folder"), Private | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther);
        } else if (how == QLatin1String("link")) {
            QVERIFY(QFile::link(MakeFolder(QStringLiteral("real")), path));
        } else if (how == QLatin1String("file")) {
            QVERIFY(WriteBytes(path, "x"));
        } else if (how == QLatin1String("planted")) {
            MakeFolder(QStringLiteral("folder"));
            if (::chown(QFile::encodeName(path).constData(), OtherUser, OtherUser) != 0)
                QSKIP("giving a folder to another account needs root");
        } else if (how == QLatin1String("empty")) {
            path.clear();
        } else if (how == QLatin1String("root")) {
            path = QStringLiteral("/");
        }
        // A folder the lock cannot use leaves the program unguarded; a usable one holds the lock.
        QCOMPARE(InstanceLock::Acquire({path}), usable ? Outcome::Acquired : Outcome::Unavailable);
        if (usable) {
            const QFileInfo info(path);
            QVERIFY(info.isDir() && !info.isSymLink());
            QCOMPARE(info.ownerId(), ::geteuid());
            QCOMPARE(info.permissions() &
                         ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                     Private);
        } else if (how == QLatin1String("open")) {
            // A folder that is not ours to close is not closed for us either.
            QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOther);
        }
    }

    // The session's runtime folder unusable: the lock goes to the program's own folder in the temporary
    // folder; with that planted by another account too, to the user's cache folder; with nothing usable
    // at all, the program starts unguarded, and never makes a lock at the file system's root.
    void fallbackFolders()
    {
        const QString tmp =
            MakeFolder(QStringLiteral("tmp"),
                       Private | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        const QString cache = MakeFolder(QStringLiteral("cache"));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QString readOnly =
            MakeFolder(QStringLiteral("read-only-runtime"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(readOnly));
        const QString ownTmp = tmp + QStringLiteral("/lumenfold-%1").arg(::geteuid());
        const QString ownCache = cache + QStringLiteral("/lumenfold");
        QCOMPARE(InstanceLock::CandidateFolders(), (QStringList{readOnly, ownTmp, ownCache}));

        // Read-only: root writes there all the same; anyone else gets the lock in the temporary folder.
        QCOMPARE(InstanceLock::Acquire(InstanceLock::CandidateFolders()), Outcome::Acquired);
        const bool root = ::geteuid() == 0;
        QVERIFY(QFileInfo::exists(Lock(root ? readOnly : ownTmp)));
        InstanceLock::Release();

        // No runtime folder named, and the program's temporary folder planted by another account.
        qunsetenv("XDG_RUNTIME_DIR");
        QVERIFY(QDir().mkdir(ownTmp));
        const bool planted = ::chown(QFile::encodeName(ownTmp).constData(), OtherUser, OtherUser) == 0;
        if (planted) {
            QCOMPARE(InstanceLock::Acquire(InstanceLock::CandidateFolders()), Outcome::Acquired);
            QVERIFY(!QFileInfo::exists(Lock(ownTmp)));
            QVERIFY(QFileInfo::exists(Lock(ownCache)));
            InstanceLock::Release();
            QVERIFY(QFile::remove(Lock(ownCache)));
        }

        // Nothing usable: the cache folder taken by a plain file as well. The program starts.
        QVERIFY(QDir(ownCache).removeRecursively());
        QVERIFY(WriteBytes(ownCache, "x"));
        if (!planted)
            QVERIFY(QFile::setPermissions(ownTmp, Private | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        QCOMPARE(InstanceLock::Acquire(InstanceLock::CandidateFolders()), Outcome::Unavailable);
        {
            StandInDesktop desktop;
            StandInDesktop::UseReal(&Desktop::Hooks::previousInstance);
            QVERIFY(!Desktop::PreviousInstance());
            Startup::StartApplication();
            QVERIFY(form<frmMain>().isVisible());
            QCOMPARE(desktop.ends, 0);
            QVERIFY(!desktop.MessageTexts().contains(QStringLiteral("Application is already running")));
        }
        QVERIFY(!QFileInfo::exists(QStringLiteral("/") + InstanceLock::FileName));
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qunsetenv("TMPDIR");
        qunsetenv("XDG_CACHE_HOME");
    }

    // Folders named by the environment are bytes: a HOME whose name is not UTF-8 is not read as some
    // other folder (Qt would put replacement characters in it), so nothing is made beside it; and the
    // user's cache folder is made only when the lock has to go there.
    void homeFolderNames_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<bool>("cacheCandidate");
        QTest::newRow("UTF-8") << QByteArray("home-jos\xc3\xa9") << true;
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("home-jos\xe9") << false;
    }
    void homeFolderNames()
    {
        QFETCH(QByteArray, home);
        QFETCH(bool, cacheCandidate);
        const QByteArray base = QFile::encodeName(root->path()) + "/names";
        QVERIFY(::mkdir(base.constData(), 0700) == 0);
        // Removed by its bytes: the temporary folder's own removal goes by Qt's names and cannot reach a
        // name that is not UTF-8, so it would stay behind.
        const auto removeNames = qScopeGuard([&base] {
            std::error_code ignored;
            std::filesystem::remove_all(base.constData(), ignored);
        });
        const QByteArray homePath = base + '/' + home;
        QVERIFY(::mkdir(homePath.constData(), 0700) == 0);
        const QByteArray saved[] = {qgetenv("HOME"), qgetenv("XDG_RUNTIME_DIR")};
        qputenv("HOME", homePath);
        qunsetenv("XDG_CACHE_HOME");
        const QString runtime = MakeFolder(QStringLiteral("runtime-for-names"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

        const QStringList folders = InstanceLock::CandidateFolders();
        QCOMPARE(InstanceLock::Acquire(folders), Outcome::Acquired);
        InstanceLock::Release();
        // Nothing but the home folder in its parent, whatever its name (listed as bytes: Qt's listing
        // leaves out a name it cannot read).
        DIR* parent = ::opendir(base.constData());
        QVERIFY(parent);
        QList<QByteArray> names;
        while (const dirent* entry = ::readdir(parent))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << entry->d_name;
        ::closedir(parent);
        QCOMPARE(names, QList<QByteArray>{home});
        // The runtime folder served: no cache folder was made.
        QVERIFY(!QFileInfo::exists(QFile::decodeName(homePath + "/.cache")));
        const QString cache = QFile::decodeName(homePath + "/.cache/lumenfold");
        QCOMPARE(folders.contains(cache), cacheCandidate);
        for (const QString& folder : folders)
            QVERIFY2(!folder.contains(QChar::ReplacementCharacter), qPrintable(folder));
        if (cacheCandidate) {
            // Made when the lock goes there.
            QCOMPARE(InstanceLock::Acquire({cache}), Outcome::Acquired);
            InstanceLock::Release();
            QVERIFY(QFileInfo::exists(cache));
        }
        qputenv("HOME", saved[0]);
        qputenv("XDG_RUNTIME_DIR", saved[1]);
    }
};

LUMENFOLD_TEST_MAIN(InstanceLockTest)
#include "test_instance_lock.moc"
