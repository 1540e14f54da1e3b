#include "ui/controls/LineBox.h"

#include "platform/Selection.h"
#include "ui/controls/EditMenu.h"
#include "ui/controls/PasteRoutes.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMenu>

void LineBox::Paste(QClipboard::Mode mode)
{
    Selection::ReadText(mode, this, [this](const QString& text) {
        // As the toolkit's paste: an empty text still replaces a selection.
        if (text.isNull() || isReadOnly() || (text.isEmpty() && !hasSelectedText()))
            return;
        insert(text);
    });
}

void LineBox::keyPressEvent(QKeyEvent* event)
{
    if (const auto from = PasteRoutes::FromKey(*event); from && !isReadOnly()) {
        Paste(*from);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The toolkit's box pastes the primary selection at the cursor, dropping the selection first.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && PasteRoutes::HasPrimarySelection()) {
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LineBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = EditMenu::For(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        deselect();
}

QRect LineBox::CharacterRect(int offset) const
{
    // The cursor's place is the one Qt tells; every other place is measured from it along the line.
    const QString shown = displayText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QFontMetrics metrics(font());
    const QRect cursor = cursorRect();
    const int origin = cursor.center().x() - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(origin + metrics.horizontalAdvance(shown.left(offset)), cursor.y(),
                 metrics.horizontalAdvance(shown.at(offset)), cursor.height());
}
