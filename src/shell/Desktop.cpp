#include "shell/Desktop.h"

#include "platform/InstanceLock.h"
#include "platform/Process.h"
#include "platform/QuietLog.h"
#include "shell/Identity.h"
#include "ui/look/ScreenArea.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace Desktop
{
namespace
{

// The window the user is in: the active one; with none active (a click into a window that a bare X
// server never activated), the visible window, the one kept on top first; none before the first window.
QWidget* MessageOwner()
{
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() != Qt::Window)
            continue;
        if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return window;
        if (!shown)
            shown = window;
    }
    return shown;
}

// Qt sizes a message box by the screen's work area as it shows it, and centres it there: an empty work
// area gives a box of no width, which is never mapped, and a small or misplaced one a box off the screen.
// The size is mended as Qt sets it, before the box is mapped; the place once it is shown.
class BoxOnScreen : public QObject
{
public:
    explicit BoxOnScreen(QWidget& box) : box_(box) { box.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::Resize) {
            const QSize least = box_.minimumSizeHint();
            if (box_.width() < least.width() || box_.height() < least.height())
                box_.setFixedSize(box_.sizeHint().expandedTo(least));
        }
        return false;
    }

    void Place()
    {
        QScreen* screen = box_.screen();
        if (!screen)
            return;
        const QRect frame = box_.frameGeometry();
        const QRect area = Look::ScreenArea(screen, frame.size());
        if (area != screen->availableGeometry() || !area.contains(frame)) {
            const QPoint centred = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
            box_.move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
        }
    }

private:
    QWidget& box_;
};

MsgAnswer RealMsgBox(const QString& text, MsgIcon icon, MsgButtons buttons)
{
    QPointer<QWidget> owner = MessageOwner();
    QMessageBox box(icon == MsgIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, Identity::Name,
                    text, QMessageBox::NoButton, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // Above its owner even when the owner stays above everything else; with no window yet, above all.
    if (!owner || owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    BoxOnScreen onScreen(box);
    // Without a window manager nothing gives a new window the keyboard: the box takes it itself.
    QTimer::singleShot(0, &box, [&box, &onScreen] {
        onScreen.Place();
        box.raise();
        box.activateWindow();
    });
    // The icon tells information from a stop; a screen reader says which.
    if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        picture->setAccessibleName(icon == MsgIcon::Stop ? QStringLiteral("Stop")
                                                         : QStringLiteral("Information"));
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // ... and nothing gives it back when the box goes away.
    if (owner && owner->isVisible())
        owner->activateWindow();
    if (buttons == MsgButtons::YesNo)
        return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    return MsgAnswer::OK;
}

void RealOpenUrl(const QString& address)
{
    // The desktop launcher starts the browser detached; its result is of no interest here. Neither may
    // print the address, which can hold what the user typed, into the user's journal.
    QuietLog::WithoutOutput([&address] { QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode)); });
}

bool RealPreviousInstance()
{
    // Only a lock that a live process provably holds means another copy. When no lock can be had at all,
    // the program runs unguarded: running twice is a smaller harm than never running.
    return InstanceLock::AcquireForUser() == InstanceLock::Outcome::HeldByOther;
}

Hooks Defaults()
{
    return {RealMsgBox, RealOpenUrl, [] { return QDate::currentDate(); }, Process::End, RealPreviousInstance};
}

} // namespace

Hooks& CurrentHooks()
{
    static Hooks hooks = Defaults();
    return hooks;
}

void ResetHooks()
{
    CurrentHooks() = Defaults();
}

MsgAnswer MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons)
{
    return CurrentHooks().msgBox(text, icon, buttons);
}

void OpenUrl(const QString& address)
{
    CurrentHooks().openUrl(address);
}

QDate Today()
{
    return CurrentHooks().today();
}

void EndProcess()
{
    CurrentHooks().endProcess();
}

bool PreviousInstance()
{
    return CurrentHooks().previousInstance();
}

} // namespace Desktop
