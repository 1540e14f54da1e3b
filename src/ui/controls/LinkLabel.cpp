#include "ui/controls/LinkLabel.h"

#include "assets/ImageList.h"
#include "ui/look/Look.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{

// The hand at the screens' ratio: a cursor is shown pixel for pixel, never scaled.
QCursor MakeHandCursor(bool monochrome)
{
    const QPixmap hand = Assets::HandCursorImage(monochrome, qApp->devicePixelRatio());
    // The tip of the index finger is the hot spot, (12, 2) of the 32-pixel hand. X11 takes it in the
    // image's own pixels; Wayland in the logical pixels of the window.
    const qreal scale = QGuiApplication::platformName() == QLatin1String("xcb") ? hand.devicePixelRatio() : 1;
    return QCursor(hand, qRound(12 * scale), qRound(2 * scale));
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
    // Reached by Tab, not by a click: a click opens the page and leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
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

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A dotted frame around the text in the link's own colour: the style's focus frame is dark blue,
    // lost on the dark panels most links sit on.
    QPainter painter(this);
    QPen pen(palette().color(foregroundRole()), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const QRect text =
        fontMetrics().boundingRect(contentsRect(), int(alignment()) | Qt::TextWordWrap, this->text());
    painter.drawRect(text.adjusted(-2, -1, 1, 0).intersected(rect().adjusted(0, 0, -1, -1)));
}

void PutLinksLastInTabOrder(QWidget* first)
{
    QWidget* const window = first->window();
    const auto stop = [window](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == window &&
               !w->isHidden() && w->isEnabled();
    };
    QList<LinkLabel*> links;
    QWidget* last = first;
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        if (!stop(w))
            continue;
        if (auto* link = qobject_cast<LinkLabel*>(w))
            links << link;
        else
            last = w;
    }
    // In the order the eye meets them: top to bottom, then left to right.
    std::stable_sort(links.begin(), links.end(), [window](const LinkLabel* a, const LinkLabel* b) {
        const QPoint at = a->mapTo(window, QPoint()), bt = b->mapTo(window, QPoint());
        return at.y() != bt.y() ? at.y() < bt.y() : at.x() < bt.x();
    });
    for (LinkLabel* link : links) {
        QWidget::setTabOrder(last, link);
        last = link;
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
