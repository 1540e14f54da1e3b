#pragma once
// A multi-line text box whose pastes are cut to the classic edit control's default size. The
// text layout needs time that grows faster than the length of a line: a pasted megabyte without a line
// break would hold the window for most of a minute, while 30,000 characters lay out in a fraction of a
// second. Typed keys are not limited.
#include <QPlainTextEdit>

class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    // The most characters a paste or drop can bring the box to.
    static constexpr qsizetype PasteLimit = 30000;

    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
