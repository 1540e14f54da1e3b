#include "support/FileWriteFailure.h"
#include "support/StandInDesktop.h"
#include "support/StoredReminder.h"
#include "support/TestEnvironment.h"

#include "shell/Desktop.h"
#include "shell/Settings.h"
#include "shell/Sites.h"
#include "shell/UpdateReminder.h"

#include <QSettings>

using namespace modHelp;
using namespace StoredReminder;
using Desktop::MsgAnswer;

class TestUpdateReminder : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInDesktop> desktop;
    // The stored date at the moment each page was opened.
    QStringList storedWhenOpened;

private slots:
    void init()
    {
        storedWhenOpened.clear();
        desktop = std::make_unique<StandInDesktop>();
        desktop->today = QDate(2026, 5, 14);
        desktop->onUrl = [this] { storedWhenOpened.append(StoredText()); };
    }

    // Wiping the settings file makes every test begin as a first start.
    void cleanup()
    {
        desktop.reset();
        QSettings file(File(), QSettings::IniFormat);
        file.clear();
        file.sync();
    }

    void firstStartWritesTodayOnly()
    {
        CheckUpdateReminder();
        QVERIFY(desktop->messages.empty());
        QVERIFY(desktop->urls.isEmpty());
        QSettings file(File(), QSettings::IniFormat);
        // Only the date key exists, so the first start writes nothing else.
        QCOMPARE(file.allKeys(), QStringList{Section + u'/' + Key()});
        QCOMPARE(file.value(Section + u'/' + Key()).toString(), ScrambleText(QStringLiteral("2026-05-14")));
    }

    void remindsBeyondFourteenDays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<bool>("reminds");
        // clang-format off
        const QDate day(2026, 5, 14);
        // Fourteen days is still quiet and fifteen reminds, counted both backwards and forwards,
        // so a stored date in the future also triggers it.
        QTest::newRow("15 days before") << day << day.addDays(-15) << true;
        QTest::newRow("14 days before") << day << day.addDays(-14) << false;
        QTest::newRow("same day") << day << day << false;
        QTest::newRow("14 days after") << day << day.addDays(14) << false;
        QTest::newRow("15 days after") << day << day.addDays(15) << true;
        // 21 December to 5 January is 10 + 5 = 15 days, across the year boundary.
        QTest::newRow("15 days before, over new year") << QDate(2027, 1, 5) << QDate(2026, 12, 21) << true;
        // 2028 is a leap year: 25 to 29 February is 4 days, plus 10 into March, giving 14.
        QTest::newRow("14 days before, over 29 February")
            << QDate(2028, 3, 10) << QDate(2028, 2, 25) << false;
        QTest::newRow("years before") << day << QDate(1999, 12, 31) << true;
        // clang-format on
    }
    void remindsBeyondFourteenDays()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, stored);
        QFETCH(bool, reminds);
        desktop->today = today;
        QVERIFY(StoreDate(stored));
        CheckUpdateReminder();
        QCOMPARE(desktop->messages.size(), std::size_t(reminds ? 1 : 0));
        // A reminder replaces the stored date with today; otherwise the stored date is kept as it
        // was.
        QCOMPARE(StoredText(), (reminds ? today : stored).toString(Qt::ISODate));
        // No answer is queued here, and no row opens a page.
        QVERIFY(desktop->urls.isEmpty());
    }

    void answers_data()
    {
        QTest::addColumn<MsgAnswer>("reply");
        QTest::addColumn<QStringList>("pages");
        // clang-format off
        QTest::newRow("yes") << MsgAnswer::Yes
                             << QStringList{ProductSite + QStringLiteral("/download-zk-free-lumenfold.html")};
        QTest::newRow("no") << MsgAnswer::No << QStringList{};
        // clang-format on
    }
    void answers()
    {
        QFETCH(MsgAnswer, reply);
        QFETCH(QStringList, pages);
        desktop->answers.push_back(reply);
        // 1 April is 43 days before 14 May, so the reminder fires.
        QVERIFY(StoreText(QStringLiteral("2026-04-01")));
        CheckUpdateReminder();

        QCOMPARE(desktop->messages.size(), std::size_t(1));
        QCOMPARE(desktop->messages[0].text, Question);
        QCOMPARE(desktop->messages[0].icon, Desktop::MsgIcon::Information);
        QCOMPARE(desktop->messages[0].buttons, Desktop::MsgButtons::YesNo);
        QCOMPARE(desktop->urls, pages);
        // The page opens only once today is on record.
        for (const QString& when : storedWhenOpened)
            QCOMPARE(when, QStringLiteral("2026-05-14"));
        QCOMPARE(StoredText(), QStringLiteral("2026-05-14"));

        // Later starts the same day and within the fortnight stay quiet.
        CheckUpdateReminder();
        // Fourteen days after the newly stored date is still within the limit.
        desktop->today = desktop->today.addDays(14);
        CheckUpdateReminder();
        QCOMPARE(desktop->messages.size(), std::size_t(1));
        QCOMPARE(desktop->urls, pages);
    }

    void unreadableValueIsLeftAlone_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("words") << "not a date";
        QTest::newRow("impossible day") << "2026-02-30";
        QTest::newRow("locale short date") << "14/05/2026";
        QTest::newRow("two-digit year") << "26-05-14";
        // clang-format on
    }
    void unreadableValueIsLeftAlone()
    {
        QFETCH(QString, text);
        QVERIFY(StoreText(text));
        const QString raw = StoredRaw();
        // Three starts 30 days apart would each remind if the value were readable; comparing the
        // raw text afterwards shows that nothing rewrote it.
        for (int start = 0; start < 3; ++start) {
            CheckUpdateReminder();
            desktop->today = desktop->today.addDays(30);
        }
        QVERIFY(desktop->messages.empty());
        QVERIFY(desktop->urls.isEmpty());
        QCOMPARE(StoredRaw(), raw);
    }

    void failedWriteStopsTheReminder()
    {
        desktop->answers.push_back(MsgAnswer::Yes);
        QVERIFY(StoreText(QStringLiteral("2026-04-01")));
        {
            // Writes fail only inside this scope, so the check afterwards reads the file normally.
            FileWritesFail blocked;
            CheckUpdateReminder();
        }
        QCOMPARE(desktop->messages.size(), std::size_t(1));
        QVERIFY(desktop->urls.isEmpty());
        // Even with Yes queued, no page opens when today's date could not be recorded.
        QCOMPARE(StoredText(), QStringLiteral("2026-04-01"));
    }

    void failedFirstWriteIsRetriedNextStart()
    {
        {
            FileWritesFail blocked;
            CheckUpdateReminder();
        }
        // Nothing reached the file, so the next start behaves as a first start again: it stores
        // the date and shows no message.
        QCOMPARE(StoredRaw(), QString());
        CheckUpdateReminder();
        QVERIFY(desktop->messages.empty());
        QCOMPARE(StoredText(), QStringLiteral("2026-05-14"));
    }
};

LUMENFOLD_TEST_MAIN(TestUpdateReminder)
#include "test_update_reminder.moc"
