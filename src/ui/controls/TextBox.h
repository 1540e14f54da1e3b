#pragma once
// A multi-line text box that holds at most the classic edit control's default number of characters,
// whether they are typed, pasted or committed by an input method. The text layout needs time that grows
// faster than the length of a line: a pasted megabyte without a line break would hold the window for
// most of a minute, and past the limit every typed key would cost a tenth of a second. A key that would
// go beyond it beeps and types nothing; a longer paste is cut. A paste waits for its text without
// freezing the window (platform/Selection.h): keys typed meanwhile go in, and the text goes in where
// the cursor is when it comes.
#include <QClipboard>
#include <QPlainTextEdit>

class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    // The most characters the box holds.
    static constexpr qsizetype Limit = 30000;

    using QPlainTextEdit::QPlainTextEdit;

    // Pastes the text of the clipboard or of the primary selection once it comes.
    void Paste(QClipboard::Mode mode);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Characters that may still go in where the cursor is (a selection is replaced).
    qsizetype Room() const;
};
