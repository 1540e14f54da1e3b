#include "support/StandInDesktop.h"
#include "support/TestEnvironment.h"

#include "shell/Desktop.h"
#include "shell/Sites.h"
#include "shell/modTellAFriend.h"

#include <QUrlQuery>

using namespace modTellAFriend;
using namespace Qt::StringLiterals;

namespace
{

const QString Untouched = QStringLiteral("untouched");

void fill(const QStringList& fields)
{
    strYourName = fields.value(0);
    strYourEmail = fields.value(1);
    strMessage = fields.value(2);
    strFriendName = fields.value(3);
    strFriendEmail = fields.value(4);
}

const QStringList Good{"Ann", "ann@example.com", "Hello", "Bob", "bob@example.com"};

QStringList with(int index, const QString& value, int index2 = -1, const QString& value2 = {})
{
    QStringList fields = Good;
    fields[index] = value;
    if (index2 >= 0)
        fields[index2] = value2;
    return fields;
}

} // namespace

class TestReferral : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInDesktop> desktop;

private slots:
    void init()
    {
        strReferralURL = Untouched;
        desktop = std::make_unique<StandInDesktop>();
    }

    void cleanup() { desktop.reset(); }

    void trimSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("both ends")                 << "  a b  "     << "a b";
        QTest::newRow("only spaces")               << "   "         << "";
        QTest::newRow("tabs and line breaks stay") << "\t a\r\n "   << "\t a\r\n";
        QTest::newRow("no-break space stays")      << u"\u00A0a "_s << u"\u00A0a"_s;
        // clang-format on
    }
    void trimSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TrimSpaces(text), expected);
    }

    void fieldChecks_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message"); // "" when the submission goes through
        // clang-format off
        QTest::newRow("name empty")                   << with(0, "")                       << "Please Enter Your Name";
        QTest::newRow("name placeholder")             << with(0, "Your Name")              << "Please Enter Your Name";
        QTest::newRow("name spaces only")             << with(0, "    ")                   << "Please Enter Your Name";
        QTest::newRow("name placeholder in spaces")   << with(0, "  Your Name ")           << "Please Enter Your Name";
        QTest::newRow("email placeholder")            << with(1, "Your Email Address")     << "Please Enter Your Email";
        QTest::newRow("message empty")                << with(2, "")                       << "Please Enter Your Message";
        QTest::newRow("message placeholder")          << with(2, "Your Message")           << "Please Enter Your Message";
        QTest::newRow("friend name placeholder")      << with(3, "Friend's Name")          << "Please Enter Your Friend's Name";
        QTest::newRow("friend email spaces")          << with(4, " ")                      << "Please Enter Your Friend's Email";
        QTest::newRow("friend email placeholder")     << with(4, "Friend's Email Address") << "Please Enter Your Friend's Email";
        QTest::newRow("first failure wins")           << with(4, "", 0, "Your Name")       << "Please Enter Your Name";
        QTest::newRow("message before friend")        << with(3, "", 2, " ")               << "Please Enter Your Message";
        QTest::newRow("all empty")                    << QStringList{"", "", "", "", ""}   << "Please Enter Your Name";
        QTest::newRow("placeholder in small letters") << with(0, "your name")              << "";
        QTest::newRow("placeholder with line break")  << with(2, "Your Message\r\n")       << "";
        QTest::newRow("tab only")                     << with(3, "\t")                     << "";
        // clang-format on
    }
    void fieldChecks()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        fill(fields);
        const Field refused = SubmitReferral();
        // The field refused, for the window to put the keyboard in its box.
        const QMap<QString, Field> fieldOf{{"", Field::None},
                                           {"Please Enter Your Name", Field::YourName},
                                           {"Please Enter Your Email", Field::YourEmail},
                                           {"Please Enter Your Message", Field::Message},
                                           {"Please Enter Your Friend's Name", Field::FriendName},
                                           {"Please Enter Your Friend's Email", Field::FriendEmail}};
        QVERIFY(refused == fieldOf.value(message, Field(-1)));
        if (message.isEmpty()) {
            QVERIFY(desktop->messages.empty());
            QCOMPARE(desktop->urls.size(), 1);
            QCOMPARE(strReferralURL, desktop->urls[0]);
            return;
        }
        QCOMPARE(desktop->messages.size(), std::size_t(1));
        QCOMPARE(desktop->messages[0].text, message);
        QCOMPARE(desktop->messages[0].icon, Desktop::MsgIcon::Stop);
        QCOMPARE(desktop->messages[0].buttons, Desktop::MsgButtons::OK);
        QVERIFY(desktop->urls.isEmpty());
        QCOMPARE(strReferralURL, Untouched);
        // The fields keep what the caller put there.
        QCOMPARE((QStringList{strYourName, strYourEmail, strMessage, strFriendName, strFriendEmail}), fields);
    }

    void composesTheAddress()
    {
        fill({"Ann ", "ann@example.com", "Hello there", "Bob", "bob@example.com"});
        SubmitReferral();
        const QString expected = u"https://www.orrisel.example/zkor-refer-a-friend.php"
                                 u"?taf1=Ann%20&taf2=ann%40example.com&taf3=Hello%20there&taf4=Bob"
                                 u"&taf5=bob%40example.com&taf6=https://www.zklumenfold.example/"_s;
        QCOMPARE(desktop->urls, QStringList{expected});
        QCOMPARE(strReferralURL, expected);
    }

    void valuesSurviveTheAddress_data()
    {
        QTest::addColumn<QString>("value");
        // clang-format off
        QTest::newRow("ampersand and equals") << "Tom & Jerry&taf6=x=y";
        QTest::newRow("hash") << "Room #5";
        QTest::newRow("percent") << "100% sure, %41";
        QTest::newRow("plus") << "1+1 = 2";
        QTest::newRow("line breaks") << "Line one\r\nLine two\rthree\nfour";
        QTest::newRow("placeholder with line break") << "Your Message\r\n";
        QTest::newRow("accented") << u"Zoë Ñandú"_s;
        QTest::newRow("non-Latin") << u"日本 \U0001F600"_s;
        // clang-format on
    }
    void valuesSurviveTheAddress()
    {
        QFETCH(QString, value);
        fill({value, value, value, value, value});
        SubmitReferral();
        QCOMPARE(desktop->urls.size(), 1);
        const QUrlQuery query(QUrl(desktop->urls[0]).query());
        QCOMPARE(query.queryItems().size(), 6);
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(query.queryItemValue(u"taf"_s + QString::number(n), QUrl::FullyDecoded), value);
        QCOMPARE(query.queryItemValue(u"taf6"_s, QUrl::FullyDecoded), modHelp::ProductSite + u'/');
        QCOMPARE(QUrl(desktop->urls[0]).adjusted(QUrl::RemoveQuery).toString(),
                 modHelp::MainSite + u"/zkor-refer-a-friend.php"_s);
    }

    void everySubmissionOpensThePage()
    {
        fill(Good);
        SubmitReferral();
        SubmitReferral();
        QCOMPARE(desktop->urls.size(), 2);
        QCOMPARE(desktop->urls[0], desktop->urls[1]);
        QVERIFY(desktop->messages.empty());
    }
};

LUMENFOLD_TEST_MAIN(TestReferral)
#include "test_referral.moc"
