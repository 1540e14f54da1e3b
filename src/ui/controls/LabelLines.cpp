#include "ui/controls/LabelLines.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTextDocument>
#include <cmath>

namespace
{

// The area QLabel draws its text in: its contents less its margin and indent.
QRectF TextArea(const QLabel* label)
{
    QRect area =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

// The label paints its text itself, character for character (no document, no mnemonic taken out).
bool DrawnAsPlainText(const QLabel* label)
{
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    const bool selectable = label->textInteractionFlags() &
                            (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
    const bool mnemonic = label->buddy() && text.contains(QLatin1Char('&'));
    return !rich && !selectable && !mnemonic && label->layoutDirection() == Qt::LeftToRight;
}

} // namespace

LabelLines::LabelLines(const QLabel* label)
{
    if (!DrawnAsPlainText(label) || label->text().isEmpty())
        return;
    // As the painter lays out a label's text: line breaks end lines, carriage returns and tabs are
    // spaces (one for one, so that offsets stay those of the label's text).
    QString text = label->text();
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
    }
    const QRectF area = TextArea(label);
    layout_.setText(text);
    layout_.setFont(label->font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout_.setTextOption(option);
    const qreal lineWidth = label->wordWrap() ? qMax<qreal>(0, area.width()) : 0x01000000;
    const qreal leading = QFontMetricsF(label->font()).leading();
    // Lines sit on whole pixels, one leading apart; the painter stops after the line that reaches the
    // foot of the area, and what it drew is aligned as a block.
    qreal height = -leading;
    qreal drawnHeight = 0;
    bool drawing = true;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        lines_.append({line.textStart(), line.textStart() + line.textLength(),
                       QRectF(0, line.y(), line.horizontalAdvance(), line.ascent() + line.descent()),
                       drawing});
        if (drawing)
            drawnHeight = height;
        if (height >= area.height())
            drawing = false;
    }
    layout_.endLayout();

    const Qt::Alignment align = label->alignment();
    qreal top = area.top();
    if (align & Qt::AlignBottom)
        top += area.height() - drawnHeight;
    else if (align & Qt::AlignVCenter)
        top += (area.height() - drawnHeight) / 2;
    for (Line& line : lines_) {
        qreal left = area.left();
        if (align & Qt::AlignRight)
            left += area.width() - line.box.width();
        else if (align & Qt::AlignHCenter)
            left += (area.width() - line.box.width()) / 2;
        line.box.translate(left, top);
    }
    valid_ = true;
}

int LabelLines::LineAt(int offset) const
{
    if (lines_.isEmpty() || offset < 0 || offset > lines_.last().end)
        return -1;
    for (int i = 0; i < LineCount(); ++i)
        if (offset < lines_.at(i).end)
            return i;
    return LineCount() - 1;
}

int LabelLines::LineStart(int line) const
{
    return lines_.at(line).start;
}

int LabelLines::LineEnd(int line) const
{
    return lines_.at(line).end;
}

QRect LabelLines::CharacterRect(int offset) const
{
    const int index = LineAt(offset);
    if (index < 0 || offset >= lines_.at(index).end || !lines_.at(index).drawn)
        return QRect();
    const Line& line = lines_.at(index);
    const QTextLine laid = layout_.lineAt(index);
    const qreal from = line.box.left() + laid.cursorToX(offset);
    const qreal to = line.box.left() + laid.cursorToX(offset + 1);
    const int left = static_cast<int>(std::floor(qMin(from, to)));
    const int right = static_cast<int>(std::ceil(qMax(from, to)));
    const int top = static_cast<int>(std::floor(line.box.top()));
    const int bottom = static_cast<int>(std::ceil(line.box.bottom()));
    // A space the line ends in takes no room when drawn; it still has a place, one pixel wide.
    return QRect(left, top, qMax(1, right - left), bottom - top);
}

int LabelLines::OffsetAt(QPoint point) const
{
    // The character whose box holds the point, as CharacterRect gives it; where two boxes share a
    // column of pixels (both rounded outwards), the later character has it.
    for (int i = 0; i < LineCount(); ++i) {
        const Line& line = lines_.at(i);
        if (!line.drawn || point.y() < std::floor(line.box.top()) ||
            point.y() >= std::ceil(line.box.bottom()))
            continue;
        for (int offset = line.end - 1; offset >= line.start; --offset)
            if (CharacterRect(offset).contains(point))
                return offset;
    }
    return -1;
}
