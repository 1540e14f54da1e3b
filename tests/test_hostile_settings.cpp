// Start-up against a settings store that is missing, damaged, unreadable or unwritable: the question window
// comes up all the same, the reminder is the only message there can be, and a date that could be read
// before is still there afterwards.
#include "support/FileWriteFailure.h"
#include "support/StoredReminder.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"

#include "app/Startup.h"
#include "shell/Settings.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cmath>

using namespace modHelp;
using namespace StoredReminder;

namespace
{

const QDate Today(2026, 12, 12);

void WriteFileBytes(const QByteArray& bytes)
{
    QFile file(File());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The reminder's key as the store spells it in the file, learnt from a real write.
QByteArray KeyInFile()
{
    QFile::remove(File());
    if (!StoreRaw(QStringLiteral("x")))
        return {};
    QFile file(File());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.endsWith("=x"))
            return line.chopped(2);
    return {};
}

QByteArray Junk(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

enum class Blocked { DirectoryForFile, FileForFolder, WritesFail };

// Puts the obstacle in place for its lifetime and takes it away again.
class Obstacle
{
public:
    explicit Obstacle(Blocked how) : how_(how), folder_(QFileInfo(File()).absolutePath())
    {
        switch (how_) {
        case Blocked::DirectoryForFile:
            QFile::remove(File());
            QDir().mkpath(File());
            break;
        case Blocked::FileForFolder: {
            QDir().rename(folder_, folder_ + QStringLiteral(".away"));
            QFile plain(folder_);
            if (plain.open(QIODevice::WriteOnly))
                plain.write("not a folder\n");
            break;
        }
        case Blocked::WritesFail:
            writesFail_ = std::make_unique<FileWritesFail>();
            break;
        }
    }
    ~Obstacle()
    {
        switch (how_) {
        case Blocked::DirectoryForFile:
            QDir(File()).removeRecursively();
            break;
        case Blocked::FileForFolder:
            QFile::remove(folder_);
            QDir().rename(folder_ + QStringLiteral(".away"), folder_);
            break;
        case Blocked::WritesFail:
            writesFail_.reset();
            break;
        }
    }
    // Whether the obstacle really stands: a write must fail now.
    static bool Stands() { return !StoreRaw(QStringLiteral("probe")); }

private:
    Blocked how_;
    QString folder_;
    std::unique_ptr<FileWritesFail> writesFail_;
};

} // namespace

Q_DECLARE_METATYPE(Blocked)

class HostileSettingsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

    // Starts the program and checks what every start must give, whatever the store holds.
    void StartAndCheck()
    {
        StartAndExpectQuestionWindow(*desktop);
        if (QTest::currentTestFailed())
            return;
        for (const QString& text : desktop->MessageTexts())
            QCOMPARE(text, Question);
        QVERIFY(desktop->messages.size() <= 1);
    }

private slots:
    void init()
    {
        QFile::remove(File());
        desktop = std::make_unique<StandInDesktop>();
        desktop->today = Today;
        // Yes also takes the reminder's way to the download page.
        desktop->onMessage = [this] { desktop->answers.push_back(Desktop::MsgAnswer::Yes); };
    }
    void cleanup()
    {
        desktop.reset();
        QFile::remove(File());
    }

    void damagedStore_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("missing");
        // clang-format off
        const QByteArray key = KeyInFile();
        QVERIFY(!key.isEmpty());
        const QByteArray date = ScrambleText(Today.addDays(-3).toString(Qt::ISODate)).toUtf8();
        const QByteArray oldDate = ScrambleText(Today.addDays(-30).toString(Qt::ISODate)).toUtf8();
        const QByteArray huge(6 * 1024 * 1024, 'x');

        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("binary junk") << Junk(64 * 1024, 7) << false;
        QTest::newRow("junk around a readable date")
            << Junk(4096, 11) + "\n[Settings]\n" + key + "=" + date + "\n" + Junk(4096, 13) << false;
        QTest::newRow("a recent date before a broken line")
            << "[Settings]\n" + key + "=" + date + "\n[Settings\n"
            << false;
        QTest::newRow("an old date before a broken line")
            << "[Settings]\n" + key + "=" + oldDate + "\n[Settings\n"
            << false;
        QTest::newRow("an old date after a line without a value")
            << "stray\n[Settings]\n" + key + "=" + oldDate + "\n"
            << false;
        QTest::newRow("an old date after junk")
            << Junk(4096, 17) + "\n[Settings]\n" + key + "=" + oldDate + "\n"
            << false;
        QTest::newRow("broken lines")
            << QByteArray("[Settings\n=\n==\n[]\n\\\n\"\n[Settings]\n" + key + "\n" + key + "=\"unclosed\n")
            << false;
        QTest::newRow("several MB as the value") << "[Settings]\n" + key + "=" + huge + "\n" << false;
        QTest::newRow("several MB in a line of its own") << huge << false;
        QTest::newRow("several MB beside a readable date")
            << "[Settings]\nOther=" + huge + "\n" + key + "=" + date + "\n"
            << false;
        QTest::newRow("value not a date")
            << "[Settings]\n" + key + "=" + ScrambleText(QStringLiteral("not a date")).toUtf8() + "\n"
            << false;
        QTest::newRow("value not scrambled") << "[Settings]\n" + key + "=2026-12-01\n" << false;
        QTest::newRow("value unscrambles to nothing") << "[Settings]\n" + key + "=abc!\n" << false;
        QTest::newRow("value beyond the code page")
            << "[Settings]\n" + key + "=" + QStringLiteral("\u65E5\u672C\U0001F52E").toUtf8() + "\n"
            << false;
        QTest::newRow("value half scrambled") << "[Settings]\n" + key + "=" + date.left(5) + "12-01\n"
                                              << false;
        QTest::newRow("value of another type") << "[Settings]\n" + key + "=@Rect(1 2 3 4)\n" << false;
        QTest::newRow("value as a broken variant")
            << "[Settings]\n" + key + "=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5junk)\n"
            << false;
        QTest::newRow("value as a list") << "[Settings]\n" + key + "=" + date + ", " + date + "\n" << false;
        // clang-format on
    }
    void damagedStore()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, missing);
        if (missing)
            QFile::remove(File());
        else
            WriteFileBytes(content);
        const QString rawBefore = StoredRaw();
        const QDate before = QDate::fromString(UnscrambleText(rawBefore), Qt::ISODate);

        StartAndCheck();
        if (QTest::currentTestFailed())
            return;

        // The store can be written in every case here, so a start that finds no readable date records
        // today, and one that reminds records today and opens the page asked for; a readable date in
        // reach is kept, and so is a value that cannot be read.
        const bool remind = before.isValid() && std::abs(before.daysTo(Today)) > 14;
        QCOMPARE(desktop->messages.size(), std::size_t(remind ? 1 : 0));
        if (!before.isValid() && !UnscrambleText(rawBefore).isEmpty()) {
            QCOMPARE(StoredRaw(), rawBefore);
        } else {
            const QDate expected = before.isValid() && !remind ? before : Today;
            QCOMPARE(StoredText(), expected.toString(Qt::ISODate));
        }
        QCOMPARE(desktop->urls.size(), qsizetype(remind ? 1 : 0));

        // The next start goes as well.
        StandInDesktop::CloseAllWindows();
        desktop->messages.clear();
        StartAndCheck();
        QVERIFY(desktop->messages.empty());
    }

    // A value Qt's settings would unpack into data of its own kind, or one longer than any date, is
    // damaged: no reminder, and the file stays as it was, however old the date it might unpack to. A
    // variant nested thousands deep is never unpacked at all (unpacking it overflows the stack).
    void packedOrOverlongValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        // clang-format off
        const QByteArray key = KeyInFile();
        QVERIFY(!key.isEmpty());
        const QByteArray oldDate = ScrambleText(Today.addDays(-30).toString(Qt::ISODate)).toUtf8();
        // A list of a list of ... one empty list, in the stream format settings use for @Variant (Qt 4.0's,
        // which has no null flag): type 9 (list), then one item. Unpacked, it overflows the stack.
        QByteArray nested;
        for (int level = 0; level < 40000; ++level)
            nested += "\\0\\0\\0\\t\\0\\0\\0\\x1";
        QTest::newRow("variant nested 40000 deep") << "@Variant(" + nested + "\\0\\0\\0\\t\\0\\0\\0\\0)";
        QTest::newRow("byte array holding an old date") << "@ByteArray(" + oldDate + ")";
        QTest::newRow("quoted byte array holding an old date") << "\"@ByteArray(" + oldDate + ")\"";
        QTest::newRow("rectangle") << QByteArray("@Rect(1 2 3 4)");
        QTest::newRow("list of old dates") << oldDate + ", " + oldDate;
        QTest::newRow("long, unscrambling to nothing") << QByteArray(200, '!');
        // clang-format on
    }
    void packedOrOverlongValue()
    {
        QFETCH(QByteArray, value);
        const QByteArray content = "[Settings]\n" + KeyInFile() + "=" + value + "\n";
        WriteFileBytes(content);
        StartAndCheck();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(desktop->messages.empty());
        FlushSettings();
        QFile file(File());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void unwritableStore_data()
    {
        QTest::addColumn<Blocked>("how");
        QTest::addColumn<int>("storedDaysAgo"); // -1: nothing stored
        // clang-format off
        QTest::newRow("a folder in place of the file") << Blocked::DirectoryForFile << -1;
        const std::pair<int, const char*> stored[] = {
            {-1, "nothing stored"}, {3, "a date 3 days ago"}, {30, "a date 30 days ago"}};
        for (const auto& [daysAgo, what] : stored) {
            QTest::addRow("its folder is a file, %s", what) << Blocked::FileForFolder << daysAgo;
            QTest::addRow("read-only file, %s", what) << Blocked::WritesFail << daysAgo;
        }
        // clang-format on
    }
    void unwritableStore()
    {
        QFETCH(Blocked, how);
        QFETCH(int, storedDaysAgo);
        if (storedDaysAgo >= 0)
            QVERIFY(StoreDate(Today.addDays(-storedDaysAgo)));
        const QString before = StoredText();
        {
            Obstacle obstacle(how);
            QVERIFY(Obstacle::Stands());
            StartAndCheck();
            if (how == Blocked::WritesFail && storedDaysAgo > 14)
                QCOMPARE(desktop->MessageTexts(), QStringList{Question});
            // Today could not be recorded, so the download page is not offered either.
            QVERIFY(desktop->urls.isEmpty());
            StandInDesktop::CloseAllWindows();
        }
        // Once the store can be written again, nothing held back from the failed writes comes out.
        FlushSettings();
        QCOMPARE(StoredText(), before);

        // The next start, with the store whole again, records today as usual.
        desktop->messages.clear();
        StartAndCheck();
        QCOMPARE(StoredText(),
                 storedDaysAgo >= 0 && storedDaysAgo <= 14 ? before : Today.toString(Qt::ISODate));
    }
};

LUMENFOLD_TEST_MAIN(HostileSettingsTest)
#include "test_hostile_settings.moc"
