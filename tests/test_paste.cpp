// Long pastes: the question box and the farewell window's message box take at most 30,000 characters
// by pasting (a longer single line would hold the window for seconds to minutes), cut
// without splitting a character; shorter pastes go in unchanged and unchecked, and typed keys are
// filtered and go in as before, however full the box.
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"
#include "ui/frmFarewell.h"
#include "ui/frmMain.h"

#include <QClipboard>
#include <QMimeData>

namespace
{

QString Letters(qsizetype size)
{
    QString text;
    text.reserve(size);
    for (qsizetype i = 0; i < size; ++i)
        text.append(QChar(u'a' + char16_t(i % 26)));
    return text;
}

} // namespace

class PasteTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Desktop> desktop;

    TextBox* Box(const QString& which)
    {
        if (which == QLatin1String("question"))
            return ShownActive<frmMain>().txtName;
        TextBox* box = ShownActive<frmFarewell>().txtMessage;
        box->clear();
        return box;
    }

private slots:
    void init() { desktop = std::make_unique<Desktop>(); }
    void cleanup() { desktop.reset(); }

    void cut_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before"); // the box's text; the paste goes at its end
        QTest::addColumn<int>("selected");   // characters selected before the end, replaced by the paste
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // clang-format off
        const QString full = Letters(TextBox::PasteLimit);
        const QString mega = Letters(1024 * 1024);
        for (const char* box : {"question", "message"}) {
            QTest::addRow("%s: short text, unchecked", box) << box << "AB" << 0 << "why 42?"
                                                            << "ABwhy 42?";
            QTest::addRow("%s: 1 MiB on one line", box) << box << "" << 0 << mega << full;
            QTest::addRow("%s: exactly the limit", box) << box << "" << 0 << full << full;
            QTest::addRow("%s: onto 29,990 characters", box)
                << box << full.left(29990) << 0 << mega << full.left(29990) + mega.left(10);
            QTest::addRow("%s: into a full box", box) << box << full << 0 << "xyz" << full;
            QTest::addRow("%s: over a selection", box)
                << box << full << 5 << mega << full.left(TextBox::PasteLimit - 5) + mega.left(5);
            QTest::addRow("%s: a character beyond the basic plane at the cut", box)
                << box << full.left(TextBox::PasteLimit - 1) << 0 << QStringLiteral("\U0001F52Ex")
                << full.left(TextBox::PasteLimit - 1);
        }
        // clang-format on
    }
    void cut()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(int, selected);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        TextBox* edit = Box(box);
        edit->setPlainText(before);
        edit->moveCursor(QTextCursor::End);
        for (int i = 0; i < selected; ++i)
            edit->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit->toPlainText().size(), after.size());
        QCOMPARE(edit->toPlainText(), after);
        QVERIFY(desktop->messages.empty());
    }

    // Dropped text would bypass the key filter, so the boxes take no drops at all, however long.
    void dropAddsNothing()
    {
        TextBox* edit = Box(QStringLiteral("question"));
        auto* data = new QMimeData;
        data->setText(Letters(100000));
        const QPoint at = edit->viewport()->rect().center();
        QDropEvent dropEvent(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &enter);
        QApplication::sendEvent(edit->viewport(), &dropEvent);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(edit->toPlainText(), QString());
        delete data;
    }

    // After a cut paste the key filter works as ever: letters go in as capitals beyond the limit, other
    // characters are refused with the message.
    void typingAfterCut()
    {
        frmMain& main = ShownActive<frmMain>();
        QGuiApplication::clipboard()->setText(Letters(1024 * 1024));
        QTest::keyClick(main.txtName, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(main.txtName->toPlainText().size(), TextBox::PasteLimit);
        QTest::keyClicks(main.txtName, QStringLiteral("yes"));
        QVERIFY(main.txtName->toPlainText().endsWith(QStringLiteral("YES")));
        QCOMPARE(main.txtName->toPlainText().size(), TextBox::PasteLimit + 3);
        QTest::keyClick(main.txtName, Qt::Key_7);
        QCOMPARE(desktop->MessageTexts(), QStringList{QStringLiteral("Please Enter only Letters")});
        QCOMPARE(main.txtName->toPlainText().size(), TextBox::PasteLimit + 3);
        // Ctrl+V stays refused as a typed control character, whatever the clipboard holds.
        QTest::keyClick(main.txtName, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(desktop->messages.size(), std::size_t(2));
        QCOMPARE(main.txtName->toPlainText().size(), TextBox::PasteLimit + 3);
    }
};

LUMENFOLD_TEST_MAIN(PasteTest)
#include "test_paste.moc"
