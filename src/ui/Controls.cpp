#include "ui/Controls.h"

#include "assets/ImageList.h"
#include "ui/Look.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace
{

// The hand at the density nearest the screens' ratio: a cursor is shown pixel for pixel, never scaled,
// so 1.25 keeps the 32-pixel hand and 1.5 takes the 64-pixel one.
QCursor MakeHandCursor(bool monochrome)
{
    const qreal ratio = qApp->devicePixelRatio();
    const QPixmap hand = Assets::HandCursorImage(monochrome, ratio >= 1.5 ? ratio : 1.0);
    // The tip of the index finger is the hot spot, (12, 2) of the 32-pixel hand. X11 takes it in the
    // image's own pixels; Wayland in the logical pixels of the window.
    const int scale =
        QGuiApplication::platformName() == QLatin1String("xcb") ? qRound(hand.devicePixelRatio()) : 1;
    return QCursor(hand, 12 * scale, 2 * scale);
}

} // namespace

QCursor LinkCursor(HandCursor kind)
{
    static const QCursor colour = MakeHandCursor(false);
    static const QCursor mono = MakeHandCursor(true);
    return kind == HandCursor::Monochrome ? mono : colour;
}

LinkLabel::LinkLabel(const char* name, QWidget* parent, HandCursor cursor) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    setFont(Look::Verdana(8.25, Look::Bold | Look::Underline));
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

bool CommandButton::event(QEvent* event)
{
    // An ambiguous access key (two controls share the letter) still only moves the focus, as in Qt.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool down = isDown() || isChecked();
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));
    // The default button (the one Enter presses) has a black outline around its edge, as classic buttons do.
    QRect edge = rect();
    if (isDefault() || (autoDefault() && hasFocus())) {
        painter.setPen(colours.color(QPalette::Shadow));
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        edge.adjust(1, 1, -1, -1);
    }
    const QBrush face(colours.color(QPalette::Button));
    if (down)
        qDrawPlainRect(&painter, edge, colours.color(QPalette::Dark), 1, &face);
    else
        qDrawWinButton(&painter, edge, colours, false, &face);
    if (hasFocus()) {
        // Drawn here rather than by the style, which may fill the face with its own focus colour or show
        // focus only after a key press: a rectangle of every other pixel in the caption's colour.
        const QRect dots = edge.adjusted(3, 3, -3, -3);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(colours.color(QPalette::ButtonText), Qt::Dense4Pattern));
        painter.setBrushOrigin(dots.topLeft());
        painter.drawRect(dots.left(), dots.top(), dots.width(), 1);
        painter.drawRect(dots.left(), dots.bottom(), dots.width(), 1);
        painter.drawRect(dots.left(), dots.top(), 1, dots.height());
        painter.drawRect(dots.right(), dots.top(), 1, dots.height());
        painter.restore();
    }
    // The caption (access-key underline and disabled colour from the style), a pixel lower and to the
    // right while pressed.
    if (down)
        option.rect.translate(1, 1);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

void LineBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        deselect();
}

QPushButton* MakeButton(const char* name, QWidget* parent, const QString& caption)
{
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(true);
    return button;
}

QLabel* MakeLabel(const char* name, QWidget* parent, const QString& caption)
{
    auto* label = new QLabel(Look::LabelCaption(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
