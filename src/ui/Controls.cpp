#include "ui/Controls.h"

#include "assets/ImageList.h"
#include "ui/Look.h"

#include <QMouseEvent>
#include <QPainter>

QCursor LinkCursor(HandCursor kind)
{
    // The tip of the index finger is the hot spot.
    static const QCursor colour(Assets::HandCursorImage(false), 12, 2);
    static const QCursor mono(Assets::HandCursorImage(true), 12, 2);
    return kind == HandCursor::Monochrome ? mono : colour;
}

LinkLabel::LinkLabel(const char* name, QWidget* parent, HandCursor cursor) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    setFont(Look::Verdana(8.25, true, true));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Look::LinkText);
    setPalette(p);
    setCursor(LinkCursor(cursor));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString LinkDescription(const QString& address)
{
    return QStringLiteral("Opens %1 in your web browser").arg(address);
}

void LinkLabel::LeadsTo(const QString& address)
{
    address_ = address;
    setAccessibleDescription(LinkDescription(address));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

PictureBox::PictureBox(const char* name, QWidget* parent, bool bordered) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    if (bordered) {
        setFrameShape(QFrame::Box);
        setFrameShadow(QFrame::Plain);
        setLineWidth(1);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::black);
        setPalette(p);
    }
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::SetPicture(const QPixmap& picture)
{
    setPixmap(picture);
    const int border = frameWidth();
    setGeometry(x(), y(), picture.width() + 2 * border, picture.height() + 2 * border);
}

FrameBox::FrameBox(const char* name, QWidget* parent, Edge edge, const QString& caption)
    : QFrame(parent), edge_(edge), caption_(caption)
{
    setObjectName(QString::fromLatin1(name));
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
    const QRect box = rect().adjusted(0, top, -1, -1);
    if (edge_ == Edge::Flat) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(box);
    } else {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(box.adjusted(1, 1, 0, 0));
    }
    if (!caption_.isEmpty()) {
        const QString text = Caption();
        const QRect textRect(8, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        painter.fillRect(textRect, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignCenter, text);
    }
}

QPushButton* MakeButton(const char* name, QWidget* parent, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(true);
    return button;
}

QLabel* MakeLabel(const char* name, QWidget* parent, const QString& caption, Qt::Alignment align)
{
    auto* label = new QLabel(Look::LabelCaption(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}
