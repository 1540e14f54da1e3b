#include "ui/controls/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(const char* name, QWidget* parent) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::SetPicture(const QPixmap& picture)
{
    setPixmap(picture);
    // The picture's logical size: a 2x picture takes the place of the 1x one.
    const QSize size = picture.deviceIndependentSize().toSize();
    const int border = frameWidth();
    setGeometry(x(), y(), size.width() + 2 * border, size.height() + 2 * border);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QPixmap picture = pixmap();
    if (!picture.isNull()) {
        // Pixel for pixel where the picture's density is the screen's. Where it is not (a 2x picture on
        // a screen at 1.25 or 1.5), it is resampled smoothly rather than by dropping pixels.
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              !qFuzzyCompare(picture.devicePixelRatio(), devicePixelRatioF()));
        painter.drawPixmap(QRectF(contentsRect().topLeft(), picture.deviceIndependentSize()), picture,
                           QRectF(picture.rect()));
    }
    if (!hasFocus())
        return;
    // Drawn here rather than by the style, which may show focus only after a key press: black dots on
    // white, visible on any picture.
    const QRect inside = contentsRect().adjusted(1, 1, -2, -2);
    painter.setPen(Qt::white);
    painter.drawRect(inside);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(inside);
}
