// The program's own wording: the support messages' lengths, that each text names the maker's site, and that
// every text fits the label that shows it (fonts measured at 96 dpi).
#include "shell/Sites.h"
#include "support/TestEnvironment.h"
#include "ui/forms/Texts.h"
#include "ui/forms/frmAbout.h"

#include <QFontMetrics>
#include <climits>

namespace
{

QFont verdana(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

class TextsTest : public QObject
{
    Q_OBJECT
private slots:
    void supportMessagesHaveTheirLengths()
    {
        const std::array<QString, 4> messages = Texts::SupportMessages();
        const int lengths[4] = {227, 211, 160, 196};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(messages[k].size(), lengths[k]);
    }

    void textsNameTheSite_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("forum invitation") << Texts::ForumInvitation();
        QTest::newRow("home page") << Texts::HomePageInvitation();
        QTest::newRow("rights") << Texts::RightsSentence();
        const std::array<QString, 4> messages = Texts::SupportMessages();
        for (int k = 0; k < 4; ++k)
            QTest::addRow("support %d", k) << messages[k];
        QTest::newRow("visit the forum") << Texts::VisitForumInvitation();
        // clang-format on
    }
    void textsNameTheSite()
    {
        QFETCH(QString, text);
        QVERIFY2(text.contains(modHelp::MainSiteHost), qPrintable(text));
    }

    void promotionIsTwoParagraphs()
    {
        const QStringList paragraphs = Texts::PromotionText().split(u'\n');
        QCOMPARE(paragraphs.size(), 2);
        for (const QString& p : paragraphs)
            QVERIFY(!p.trimmed().isEmpty() && p == p.trimmed());
        const qsizetype total = paragraphs[0].size() + paragraphs[1].size();
        QVERIFY2(total >= 500 && total <= 600, qPrintable(QString::number(total)));
    }

    // Each text wrapped at its label's width: the number of lines it takes (exact where the layout relies
    // on it) and the height it needs at most.
    void textsFitTheirLabels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines"); // 0: any number that fits the height
        QTest::addColumn<int>("maxHeight");
        // clang-format off

        QTest::newRow("forum invitation") << Texts::ForumInvitation() << 8.25 << true << 331 << 2 << INT_MAX;
        QTest::newRow("home page") << Texts::HomePageInvitation() << 8.25 << true << 315 << 1 << INT_MAX;
        // The About window's own text: the description, then the rights sentence.
        frmAbout& about = form<frmAbout>();
        QTest::newRow("description and rights") << about.Label1->text() << 8.25 << false << 443 << 0 << 49;
        about.Unload();
        const std::array<QString, 4> messages = Texts::SupportMessages();
        for (int k = 0; k < 4; ++k)
            QTest::addRow("support %d", k) << messages[k] << 9.75 << true << 465 << 0 << 73;
        QTest::newRow("promotion") << Texts::PromotionText() << 9.0 << false << 233 << 0 << 257;
        QTest::newRow("visit the forum")
            << Texts::VisitForumInvitation() << 14.25 << false << 455 << 1 << INT_MAX;
        // clang-format on
    }
    void textsFitTheirLabels()
    {
        QFETCH(QString, text);
        QFETCH(qreal, pointSize);
        QFETCH(bool, bold);
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(int, maxHeight);

        const QFontMetrics metrics(verdana(pointSize, bold));
        const QRect box(0, 0, width, 100000);
        const int lineHeight = metrics.boundingRect(box, Qt::TextWordWrap, QStringLiteral("x")).height();
        const QRect used = metrics.boundingRect(box, Qt::TextWordWrap, text);
        const QByteArray measured =
            QStringLiteral("%1 x %2 px").arg(used.width()).arg(used.height()).toLatin1();
        QVERIFY2(used.width() <= width, measured.constData());
        QVERIFY2(used.height() <= maxHeight, measured.constData());
        if (lines > 0)
            QVERIFY2(used.height() == lines * lineHeight, measured.constData());
    }
};

LUMENFOLD_TEST_MAIN(TextsTest)
#include "test_texts.moc"
