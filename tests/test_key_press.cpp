// The key-press plumbing shared by the text boxes, on a bare one-line and a bare multi-line box with a
// handler that capitalises small letters and drops digits: what the handler is asked, and what the box
// then holds.
#include "support/TestEnvironment.h"
#include "ui/controls/KeyPress.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{

// Wraps either kind of box behind one pointer: Text and SetText test for a QLineEdit first and
// cast anything else statically to QPlainTextEdit, so the widget must be one of the two.
struct Box {
    QWidget* widget;
    QString Text() const
    {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return line->text();
        return static_cast<QPlainTextEdit*>(widget)->toPlainText();
    }
    void SetText(const QString& text) const
    {
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->setText(text);
            // Moving to the end without selecting makes a key land after "ab", so a backspace
            // removes the 'b' and leaves "a".
            line->end(false);
            return;
        }
        auto* edit = static_cast<QPlainTextEdit*>(widget);
        edit->setPlainText(text);
        edit->moveCursor(QTextCursor::End);
    }
};

} // namespace

class KeyPressTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    // Each code the handler is given, in order and before the handler changes it; Make clears it
    // for every new box.
    QList<int> asked;

    // Replacing the window destroys the previous window and the box inside it, so only one box
    // exists at a time.
    Box Make(bool multiLine)
    {
        window = std::make_unique<QWidget>();
        QWidget* widget = multiLine ? static_cast<QWidget*>(new QPlainTextEdit(window.get()))
                                    : static_cast<QWidget*>(new QLineEdit(window.get()));
        asked.clear();
        // KeyAscii is taken by reference, and the value left in it is what the box types: 'c' (99)
        // becomes 67, which is 'C', and a digit becomes 0, which drops the key.
        KeyPress::Connect(widget, [this](int& KeyAscii) {
            asked << KeyAscii;
            if (KeyAscii >= 'a' && KeyAscii <= 'z')
                KeyAscii -= 32;
            else if (KeyAscii >= '0' && KeyAscii <= '9')
                KeyAscii = 0;
        });
        window->show();
        widget->setFocus();
        return {widget};
    }

private slots:
    void cleanup() { window.reset(); }

    void key_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("handlerSees");
        // Before the key is sent, the box holds "ab" with its cursor at the end, so "after" shows
        // what the key added or removed.
        QTest::addColumn<QString>("after"); // the box held "ab"
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
        for (const bool multiLine : {false, true}) {
            const char* kind = multiLine ? "multi-line: " : "one line: ";
            // Puts the kind of box in front of each row name, so the names from the two passes
            // stay distinct.
            auto row = [kind](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(kind + QString(name)));
            };
            row("changed code typed instead")
                << multiLine << int(Qt::Key_C) << none << "c" << QList<int>{99} << "abC";
            row("dropped code") << multiLine << int(Qt::Key_7) << none << "7" << QList<int>{55} << "ab";
            row("code left alone") << multiLine << int(Qt::Key_Question) << none << "?" << QList<int>{63}
                                   << "ab?";
            // U+0436 lies outside the code page, so the handler is asked 63 ('?'); it leaves that
            // alone, and the box types the original character.
            row("beyond the code page: asked as ?, typed as itself")
                << multiLine << int(Qt::Key_unknown) << none << QString(QChar(0x436)) << QList<int>{63}
                << QString("ab") + QChar(0x436);
            row("backspace") << multiLine << int(Qt::Key_Backspace) << none << "\b" << QList<int>{8} << "a";
            row("ctrl+h deletes as backspace")
                << multiLine << int(Qt::Key_H) << ctrl << "\b" << QList<int>{8} << "a";
            // The event's text is NUL, yet the handler is asked 32 and the box gets a space.
            row("ctrl+space types a space")
                << multiLine << int(Qt::Key_Space) << ctrl << QString(QChar(0)) << QList<int>{32} << "ab ";
            // Code 13 adds a line break only in the multi-line box; the one-line box stays "ab".
            row("ctrl+m as enter") << multiLine << int(Qt::Key_M) << ctrl << "\r" << QList<int>{13}
                                   << (multiLine ? "ab\n" : "ab");
            row("alt with a letter types nothing, unasked")
                << multiLine << int(Qt::Key_Q) << alt << "q" << QList<int>{} << "ab";
            row("alt with space types nothing, unasked")
                << multiLine << int(Qt::Key_Space) << alt << " " << QList<int>{} << "ab";
            row("arrow, unasked") << multiLine << int(Qt::Key_Left) << none << "" << QList<int>{} << "ab";
            row("delete, unasked") << multiLine << int(Qt::Key_Delete) << none << "\x7f" << QList<int>{}
                                   << "ab";
        }
    }
    void key()
    {
        QFETCH(bool, multiLine);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(QList<int>, handlerSees);
        QFETCH(QString, after);
        const Box box = Make(multiLine);
        box.SetText(QStringLiteral("ab"));
        // The event is built by hand rather than through QTest::keyClick, so each row can give its
        // own text, such as "\b" for Ctrl+H or NUL for Ctrl+Space.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), text);
        QApplication::sendEvent(box.widget, &press);
        QCOMPARE(asked, handlerSees);
        QCOMPARE(box.Text(), after);
    }

    // A control code the handler leaves alone keeps the box's own meaning of the key: Ctrl+A selects.
    void shortcutLeftAloneKeepsItsMeaning()
    {
        const Box box = Make(false);
        box.SetText(QStringLiteral("ab"));
        QTest::keyClick(box.widget, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A reaches the handler as code 1; it is left unchanged, so the line edit still
        // selects everything.
        QCOMPARE(asked, QList<int>{1});
        QCOMPARE(static_cast<QLineEdit*>(box.widget)->selectedText(), QStringLiteral("ab"));
    }

    void inputMethodCommit_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("one line") << false;
        QTest::newRow("multi-line") << true;
    }
    void inputMethodCommit()
    {
        QFETCH(bool, multiLine);
        const Box box = Make(multiLine);
        box.SetText(QStringLiteral("ab"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("c1?") + QChar(0x436));
        QApplication::sendEvent(box.widget, &commit);
        // The committed "c1?ж" is asked one character at a time: 99, 49, 63, and 63 for ж. The 'c'
        // becomes 'C', the '1' is dropped, and ж is typed as itself.
        QCOMPARE(asked, (QList<int>{99, 49, 63, 63}));
        QCOMPARE(box.Text(), QStringLiteral("abC?") + QChar(0x436));
        // The composition still in progress is not typed yet: nobody is asked.
        asked.clear();
        // A pre-edit string with no commit string.
        QInputMethodEvent preedit(QStringLiteral("x"), {});
        QApplication::sendEvent(box.widget, &preedit);
        QVERIFY(asked.isEmpty());
    }

    void withoutHandlerKeysDoWhatTheirCodesDo()
    {
        window = std::make_unique<QWidget>();
        auto* edit = new QPlainTextEdit(window.get());
        // With no handler, each code keeps its usual meaning: "ab" goes to "a" after Ctrl+H, to
        // "a\n" after Ctrl+M, then to "a\nc".
        KeyPress::Connect(edit);
        window->show();
        edit->setPlainText(QStringLiteral("ab"));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_M, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("c"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("a\nc"));
    }
};

LUMENFOLD_TEST_MAIN(KeyPressTest)
#include "test_key_press.moc"
