/*
 * Cuts pasted or dropped text so the box ends with at most PasteLimit characters; data without
 * text passes through unchanged.
 */
#include "ui/TextBox.h"

#include <QMimeData>
#include <QTextDocument>

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return QPlainTextEdit::insertFromMimeData(source);
    const QTextCursor cursor = textCursor();
    // The paste replaces the selection.
    const qsizetype kept =
        (document()->characterCount() - 1) - (cursor.selectionEnd() - cursor.selectionStart());
    const qsizetype room = std::max<qsizetype>(0, PasteLimit - kept);
    const QString text = source->text();
    if (text.size() <= room)
        return QPlainTextEdit::insertFromMimeData(source);
    qsizetype cut = room;
    // Never half a character.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    QMimeData shortened;
    shortened.setText(text.left(cut));
    QPlainTextEdit::insertFromMimeData(&shortened);
}
