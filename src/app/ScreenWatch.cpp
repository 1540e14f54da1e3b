#include "app/ScreenWatch.h"

#include "platform/FrameExtents.h"
#include "ui/forms/Form.h"
#include "ui/look/ScreenArea.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ScreenWatch
{
namespace
{

// A change arrives as several signals (the output's size, then the screen's, then the work area):
// windows are looked at once they are all in.
constexpr int SettleMs = 50;

QTimer& Settle()
{
    static QTimer* timer = [] {
        auto* t = new QTimer(qApp);
        t->setSingleShot(true);
        t->setInterval(SettleMs);
        QObject::connect(t, &QTimer::timeout, BringBack);
        return t;
    }();
    return *timer;
}

void Follow(QScreen* screen)
{
    const auto changed = [] { Settle().start(); };
    QObject::connect(screen, &QScreen::geometryChanged, qApp, changed);
    QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, changed);
}

} // namespace

void Install()
{
    for (QScreen* screen : QGuiApplication::screens())
        Follow(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, [](QScreen* screen) {
        Follow(screen);
        Settle().start();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp, [] { Settle().start(); });
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, qApp, [] { Settle().start(); });
}

void BringBack()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* window = widget->windowHandle();
        const Qt::WindowType type = widget->windowType();
        if (!window || !widget->isVisible() || type == Qt::Popup || type == Qt::ToolTip)
            continue;
        // The frame as the program believes it: Qt's own frame margins take a manager's word, however
        // absurd.
        const QMargins margins = FrameExtents::Current(window).value_or(QMargins());
        const QRect frame = widget->geometry().marginsAdded(margins);
        if (std::any_of(screens.begin(), screens.end(),
                        [&frame](const QScreen* s) { return Look::Holds(s->geometry(), frame); }))
            continue;
        const QPoint place = FormLife::CentredIn(Look::ScreenArea(primary, frame.size()), frame.size());
        window->setPosition(place + QPoint(margins.left(), margins.top()));
    }
}

} // namespace ScreenWatch
