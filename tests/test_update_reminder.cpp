#include "TestEnvironment.h"

#include "shell/services/Platform.h"
#include "shell/services/Settings.h"
#include "shell/services/Sites.h"
#include "shell/services/UpdateReminder.h"

#include <QSettings>
#include <csignal>
#include <sys/resource.h>

using namespace modHelp;
using Platform::MsgAnswer;

namespace
{

const QString Section = QStringLiteral("Settings");
const QString Message = QStringLiteral("There maybe an update to this software available\r"
                                       "Do you want to check for an update?");

QString key()
{
    return ScrambleText(QStringLiteral("Duration"));
}
QString storedRaw()
{
    return ReadSetting(ProgramName(), Section, key());
}
QString storedText()
{
    return UnscrambleText(storedRaw());
}
void store(const QString& text)
{
    QVERIFY(WriteSetting(ProgramName(), Section, key(), ScrambleText(text)));
}

// Any write to a file fails while this lives (file size limit 0); reading still works.
class FileWritesFail
{
public:
    FileWritesFail()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit none = saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileWritesFail() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved{};
};

} // namespace

class TestUpdateReminder : public QObject
{
    Q_OBJECT

    struct Box {
        QString text;
        Platform::MsgIcon icon;
        Platform::MsgButtons buttons;
    };
    QList<Box> boxes;
    QStringList opened;
    // The stored date at the moment each page was opened.
    QStringList storedWhenOpened;
    MsgAnswer answer = MsgAnswer::No;
    QDate today{2026, 5, 14};

private slots:
    void init()
    {
        boxes.clear();
        opened.clear();
        storedWhenOpened.clear();
        answer = MsgAnswer::No;
        today = QDate(2026, 5, 14);
        auto& hooks = Platform::CurrentHooks();
        hooks.today = [this] { return today; };
        hooks.msgBox = [this](const QString& text, Platform::MsgIcon icon, Platform::MsgButtons buttons) {
            boxes.append({text, icon, buttons});
            return answer;
        };
        hooks.openUrl = [this](const QString& address) {
            opened.append(address);
            storedWhenOpened.append(storedText());
        };
    }

    void cleanup()
    {
        Platform::ResetHooks();
        QSettings file(SettingsFile(ProgramName()), QSettings::IniFormat);
        file.clear();
        file.sync();
    }

    void firstStartWritesTodayOnly()
    {
        CheckUpdateReminder();
        QVERIFY(boxes.isEmpty());
        QVERIFY(opened.isEmpty());
        QSettings file(SettingsFile(ProgramName()), QSettings::IniFormat);
        QCOMPARE(file.allKeys(), QStringList{Section + u'/' + key()});
        QCOMPARE(file.value(Section + u'/' + key()).toString(), ScrambleText(QStringLiteral("2026-05-14")));
    }

    void remindsBeyondFourteenDays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<bool>("reminds");
        const QDate day(2026, 5, 14);
        QTest::newRow("15 days before") << day << day.addDays(-15) << true;
        QTest::newRow("14 days before") << day << day.addDays(-14) << false;
        QTest::newRow("same day") << day << day << false;
        QTest::newRow("14 days after") << day << day.addDays(14) << false;
        QTest::newRow("15 days after") << day << day.addDays(15) << true;
        QTest::newRow("15 days before, over new year") << QDate(2027, 1, 5) << QDate(2026, 12, 21) << true;
        QTest::newRow("14 days before, over 29 February")
            << QDate(2028, 3, 10) << QDate(2028, 2, 25) << false;
        QTest::newRow("years before") << day << QDate(1999, 12, 31) << true;
    }
    void remindsBeyondFourteenDays()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, stored);
        QFETCH(bool, reminds);
        this->today = today;
        store(stored.toString(Qt::ISODate));
        CheckUpdateReminder();
        QCOMPARE(boxes.size(), reminds ? 1 : 0);
        QCOMPARE(storedText(), (reminds ? today : stored).toString(Qt::ISODate));
        QVERIFY(opened.isEmpty());
    }

    void answers_data()
    {
        QTest::addColumn<MsgAnswer>("reply");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("yes") << MsgAnswer::Yes
                             << QStringList{ProductSite + QStringLiteral("/download-zk-free-lumenfold.html")};
        QTest::newRow("no") << MsgAnswer::No << QStringList{};
    }
    void answers()
    {
        QFETCH(MsgAnswer, reply);
        QFETCH(QStringList, pages);
        answer = reply;
        store(QStringLiteral("2026-04-01"));
        CheckUpdateReminder();

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, Message);
        QCOMPARE(boxes[0].icon, Platform::MsgIcon::Information);
        QCOMPARE(boxes[0].buttons, Platform::MsgButtons::YesNo);
        QCOMPARE(opened, pages);
        // The page opens only once today is on record.
        for (const QString& when : storedWhenOpened)
            QCOMPARE(when, QStringLiteral("2026-05-14"));
        QCOMPARE(storedText(), QStringLiteral("2026-05-14"));

        // Later starts the same day and within the fortnight stay quiet.
        CheckUpdateReminder();
        today = today.addDays(14);
        CheckUpdateReminder();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(opened, pages);
    }

    void unreadableValueIsLeftAlone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << "not a date";
        QTest::newRow("impossible day") << "2026-02-30";
        QTest::newRow("locale short date") << "14/05/2026";
        QTest::newRow("two-digit year") << "26-05-14";
    }
    void unreadableValueIsLeftAlone()
    {
        QFETCH(QString, text);
        store(text);
        const QString raw = storedRaw();
        for (int start = 0; start < 3; ++start) {
            CheckUpdateReminder();
            today = today.addDays(30);
        }
        QVERIFY(boxes.isEmpty());
        QVERIFY(opened.isEmpty());
        QCOMPARE(storedRaw(), raw);
    }

    void failedWriteStopsTheReminder()
    {
        answer = MsgAnswer::Yes;
        store(QStringLiteral("2026-04-01"));
        {
            FileWritesFail blocked;
            CheckUpdateReminder();
        }
        QCOMPARE(boxes.size(), 1);
        QVERIFY(opened.isEmpty());
        QCOMPARE(storedText(), QStringLiteral("2026-04-01"));
    }

    void failedFirstWriteIsRetriedNextStart()
    {
        {
            FileWritesFail blocked;
            CheckUpdateReminder();
        }
        QCOMPARE(storedRaw(), QString());
        CheckUpdateReminder();
        QVERIFY(boxes.isEmpty());
        QCOMPARE(storedText(), QStringLiteral("2026-05-14"));
    }
};

LUMENFOLD_TEST_MAIN(TestUpdateReminder)
#include "test_update_reminder.moc"
