/*
 * Draws a frame that paints its own border and an optional caption set into the top edge. The
 * constructor names the frame and gives it a filled background. paintEvent draws either a one-line
 * flat border or a dark-and-light etched border, then blanks a strip of that border and writes the
 * caption over it.
 */
#include "ui/controls/FrameBox.h"

#include "ui/look/Look.h"

#include <QPainter>

FrameBox::FrameBox(const char* name, QWidget* parent, Edge edge, const QString& caption)
    : QFrame(parent), edge_(edge), caption_(caption)
{
    setObjectName(QString::fromLatin1(name));
    // Fills the whole frame with the window colour before painting, matching the fill used behind
    // the caption.
    setAutoFillBackground(true);
}

QString FrameBox::Caption() const
{
    return Look::LabelCaption(caption_);
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption line, as on a classic frame.
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    // The -1 keeps the one-pixel border inside the widget; for a 100×50 frame with a 14-pixel
    // caption line, the border runs from (0,7) to (99,49).
    const QRect box = rect().adjusted(0, top, -1, -1);
    if (edge_ == Edge::Flat) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(box);
    } else {
        // A dark rectangle plus a light one shifted a pixel right and down gives the etched edge.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(box.adjusted(1, 1, 0, 0));
    }
    if (!caption_.isEmpty()) {
        const QString text = Caption();
        // The caption starts 8 pixels in and is 4 pixels wider than its text, leaving 2 pixels on
        // each side once centred.
        const QRect textRect(8, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        painter.fillRect(textRect, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignCenter, text);
    }
}
