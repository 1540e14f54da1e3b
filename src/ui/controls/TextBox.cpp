#include "ui/controls/TextBox.h"

#include "platform/Selection.h"
#include "ui/controls/EditMenu.h"
#include "ui/controls/PasteRoutes.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextDocument>

namespace
{

// The first `room` characters of text, never half a character.
QString Cut(const QString& text, qsizetype room)
{
    if (text.size() <= room)
        return text;
    qsizetype cut = room;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

// How many characters the key types into the box: Enter one line break, a printable key its text.
qsizetype Typed(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return 1;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint() ? text.size() : 0;
}

} // namespace

qsizetype TextBox::Room() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype kept =
        (document()->characterCount() - 1) - (cursor.selectionEnd() - cursor.selectionStart());
    return std::max<qsizetype>(0, Limit - kept);
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    // Text from another program is fetched from the selection owner while we wait, and the toolkit may
    // discard `source` if the owner goes away meanwhile: ask for the text once and never touch `source`
    // again. Only plain text goes into the box.
    const QString text = source->text();
    if (text.isNull())
        return;
    QMimeData own;
    own.setText(Cut(text, Room()));
    QPlainTextEdit::insertFromMimeData(&own);
}

void TextBox::Paste(QClipboard::Mode mode)
{
    Selection::ReadText(mode, this, [this](const QString& text) {
        if (text.isNull() || isReadOnly())
            return;
        QMimeData own;
        own.setText(text);
        insertFromMimeData(&own);
    });
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (const auto from = PasteRoutes::FromKey(*event); from && !isReadOnly()) {
        Paste(*from);
        event->accept();
        return;
    }
    if (Typed(*event) > Room()) {
        QApplication::beep();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // As the toolkit's own box: the text goes where the button was let go.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && PasteRoutes::HasPrimarySelection()) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = EditMenu::For(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const qsizetype room = Room() + event->replacementLength();
    if (event->commitString().size() <= room)
        return QPlainTextEdit::inputMethodEvent(event);
    if (room == 0)
        QApplication::beep();
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(Cut(event->commitString(), room), event->replacementStart(),
                        event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}
