#include "ui/controls/LineBox.h"

#include <QFocusEvent>
#include <QFontMetrics>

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
