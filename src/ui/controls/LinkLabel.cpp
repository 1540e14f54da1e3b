#include "ui/controls/LinkLabel.h"

#include "assets/ImageList.h"
#include "ui/look/Look.h"

#include <QGuiApplication>
#include <QMouseEvent>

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
