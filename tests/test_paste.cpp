// Long texts: the question box and the farewell window's message box hold at most 30,000 characters
// (a longer single line would hold the window for seconds to minutes); a paste is cut without splitting
// a character, shorter pastes go in unchanged and unchecked, and typed keys stop at the limit.
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"
#include "ui/controls/EditMenu.h"
#include "ui/controls/LineBox.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"

#include <QClipboard>
#include <QMenu>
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
    std::unique_ptr<StandInDesktop> desktop;

    // The box's own context menu, as a right click brings it up; closed by the caller.
    static QMenu* ContextMenu(QWidget* box)
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(box);
        QWidget* receiver = area ? area->viewport() : box;
        box->setFocus();
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  receiver->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(receiver, &request);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // What a menu shows: each entry's text and whether it is enabled, a separator as "-".
    static QStringList Shown(const QMenu& menu)
    {
        QStringList shown;
        for (const QAction* entry : menu.actions())
            shown << (entry->isSeparator() ? QStringLiteral("-")
                                           : entry->text() + (entry->isEnabled() ? "" : " (off)"));
        return shown;
    }

    TextBox* Box(const QString& which)
    {
        if (which == QLatin1String("question"))
            return ShownActive<frmMain>().txtName;
        TextBox* box = ShownActive<frmFarewell>().txtMessage;
        box->clear();
        return box;
    }

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    void cut_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before"); // the box's text; the paste goes at its end
        QTest::addColumn<int>("selected");   // characters selected before the end, replaced by the paste
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // clang-format off
        const QString full = Letters(TextBox::Limit);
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
                << box << full << 5 << mega << full.left(TextBox::Limit - 5) + mega.left(5);
            QTest::addRow("%s: a character beyond the basic plane at the cut", box)
                << box << full.left(TextBox::Limit - 1) << 0 << QStringLiteral("\U0001F52Ex")
                << full.left(TextBox::Limit - 1);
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

    // Every route by which a box pastes takes the text through the box's own rules: the multi-line boxes
    // cut it at their limit, the single-line boxes at the toolkit's length.
    void everyRouteKeepsTheBoxRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("kept");
        for (const char* route : {"Shift+Insert", "menu"}) {
            QTest::addRow("question box, %s", route) << "question" << route << int(TextBox::Limit);
            QTest::addRow("message box, %s", route) << "message" << route << int(TextBox::Limit);
        }
        // The question box refuses Ctrl+V as a typed control character (typingStopsAtTheLimit).
        QTest::newRow("message box, Ctrl+V") << "message"
                                             << "Ctrl+V" << int(TextBox::Limit);
        for (const char* route : {"Shift+Insert", "Ctrl+V", "menu"})
            QTest::addRow("name box, %s", route) << "name" << route << 32767;
    }
    void everyRouteKeepsTheBoxRules()
    {
        QFETCH(QString, box);
        QFETCH(QString, route);
        QFETCH(int, kept);
        QWidget* edit = nullptr;
        std::function<QString()> text;
        if (box == QLatin1String("name")) {
            QLineEdit* line = ShownActive<frmFarewell>().txtName;
            line->clear();
            edit = line;
            text = [line] { return line->text(); };
        } else {
            TextBox* plain = Box(box);
            plain->clear();
            edit = plain;
            text = [plain] { return plain->toPlainText(); };
        }
        const QString offered = Letters(40000);
        QGuiApplication::clipboard()->setText(offered);
        if (route == QLatin1String("menu")) {
            QPointer<QMenu> menu = ContextMenu(edit);
            QVERIFY(menu);
            const QList<QAction*> entries = menu->actions();
            const auto paste = std::find_if(entries.begin(), entries.end(), [](QAction* entry) {
                return entry->text().startsWith(QLatin1String("&Paste"));
            });
            QVERIFY(paste != entries.end());
            (*paste)->trigger();
            menu->close();
        } else {
            QTest::keySequence(edit, QKeySequence(route));
        }
        QCOMPARE(text(), offered.left(kept));
        QVERIFY(desktop->messages.empty());
    }

    // The boxes build their context menus themselves, so that Paste does not ask the clipboard's holder
    // (another program, which may keep the window waiting): the menus show what the toolkit's own show,
    // entry by entry, enabled alike, with text or without, a selection or none, an undo step or none,
    // and the clipboard full or empty.
    void menusShowTheToolkitEntries_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("clipboard");
        for (const char* box : {"name", "message"}) {
            QTest::addRow("%s: empty, clipboard empty", box) << box << "" << false << false << "";
            QTest::addRow("%s: text, clipboard full", box) << box << "ab" << false << false << "x";
            QTest::addRow("%s: all selected after a typed key", box) << box << "ab" << true << true << "x";
        }
    }
    void menusShowTheToolkitEntries()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, select);
        QFETCH(bool, edited);
        QFETCH(QString, clipboard);
        frmFarewell& farewell = ShownActive<frmFarewell>();
        QMenu* ours = nullptr;
        QMenu* toolkits = nullptr;
        if (clipboard.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(clipboard);
        if (box == QLatin1String("name")) {
            auto* line = qobject_cast<LineBox*>(farewell.txtName);
            QVERIFY(line);
            line->setText(text);
            line->setFocus();
            if (edited)
                QTest::keyClick(line, Qt::Key_C);
            if (select)
                line->selectAll();
            ours = EditMenu::For(line);
            toolkits = line->createStandardContextMenu();
        } else {
            TextBox* plain = farewell.txtMessage;
            plain->setPlainText(text);
            plain->setFocus();
            if (edited)
                QTest::keyClick(plain, Qt::Key_C);
            if (select)
                plain->selectAll();
            ours = EditMenu::For(plain);
            toolkits = plain->createStandardContextMenu();
        }
        const std::unique_ptr<QMenu> keepOurs(ours), keepToolkits(toolkits);
        QCOMPARE(Shown(*ours), Shown(*toolkits));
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

    // Typed keys stop at the limit too: a letter beyond it beeps and goes nowhere, a refused character
    // still gets its message, and room made by Backspace takes a letter again.
    void typingStopsAtTheLimit()
    {
        frmMain& main = ShownActive<frmMain>();
        QGuiApplication::clipboard()->setText(Letters(1024 * 1024));
        QTest::keyClick(main.txtName, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(main.txtName->toPlainText().size(), TextBox::Limit);
        QTest::keyClicks(main.txtName, QStringLiteral("yes"));
        QTest::keyClick(main.txtName, Qt::Key_Return);
        QCOMPARE(main.txtName->toPlainText().size(), TextBox::Limit);
        QTest::keyClick(main.txtName, Qt::Key_7);
        QCOMPARE(desktop->MessageTexts(), QStringList{QStringLiteral("Please Enter only Letters")});
        QTest::keyClick(main.txtName, Qt::Key_Backspace);
        QTest::keyClicks(main.txtName, QStringLiteral("yes"));
        QCOMPARE(main.txtName->toPlainText().size(), TextBox::Limit);
        QVERIFY(main.txtName->toPlainText().endsWith(QLatin1Char('Y')));
        // Ctrl+V stays refused as a typed control character, whatever the clipboard holds.
        QTest::keyClick(main.txtName, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(desktop->messages.size(), std::size_t(2));
    }

    // An input method's commit is cut like a paste; one that fits goes in whole.
    void commitCut()
    {
        TextBox* edit = Box(QStringLiteral("message"));
        edit->setPlainText(Letters(TextBox::Limit - 2));
        edit->moveCursor(QTextCursor::End);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("xyz"));
        QApplication::sendEvent(edit, &commit);
        QCOMPARE(edit->toPlainText(), Letters(TextBox::Limit - 2) + QStringLiteral("xy"));
    }

    // Text fetched from another program can be discarded by the toolkit while the box waits for it (its
    // owner went away): the box reads the text once and never touches the source again.
    void sourceDiscardedWhileFetched()
    {
        struct Vanishing : QMimeData {
            QStringList formats() const override { return {QStringLiteral("text/plain")}; }
            QVariant retrieveData(const QString& type, QMetaType) const override
            {
                if (type != QLatin1String("text/plain"))
                    return {};
                delete this;
                return QStringLiteral("why?");
            }
        };
        struct Box : TextBox {
            using TextBox::insertFromMimeData;
        } box;
        box.insertFromMimeData(new Vanishing);
        QCOMPARE(box.toPlainText(), QStringLiteral("why?"));
    }
};

LUMENFOLD_TEST_MAIN(PasteTest)
#include "test_paste.moc"
