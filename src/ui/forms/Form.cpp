#include "ui/forms/Form.h"

#include "assets/ImageList.h"
#include "platform/FrameExtents.h"
#include "shell/Identity.h"
#include "shell/Steps.h"
#include "shell/modHelp.h"
#include "ui/controls/Accessible.h"
#include "ui/controls/ScrollView.h"
#include "ui/look/ScreenArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace
{

struct Entry {
    std::type_index type;
    FormLife* form;
};

std::vector<Entry>& Registry()
{
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

// Waits for a window's first show event, places the window then, before the window system maps it, and
// goes away.
class PlaceOnFirstShow : public QObject
{
public:
    PlaceOnFirstShow(FormLife* form, QWidget* widget) : QObject(widget), form_(form)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show &&
            !static_cast<QWidget*>(watched)->testAttribute(Qt::WA_DontShowOnScreen))
            Accessible::ReleaseVisibility(static_cast<QWidget*>(watched));
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            deleteLater();
            form_->PlaceInCentre();
        }
        return false;
    }

private:
    FormLife* form_;
};

// Under a window manager that did not say beforehand how large it makes the window's frame: waits
// until the window is on the screen and framed, centres the frame then (the window moves by half the
// title bar), and goes away. Gives up two seconds after the window came on the screen: a manager that
// has not framed it by then gives it no title bar.
class CentreOnceFramed : public QObject
{
public:
    CentreOnceFramed(FormLife* form, QWindow* window) : QObject(window), form_(form), window_(window)
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &CentreOnceFramed::Look);
        connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible)
                timer_.start();
        });
        if (window->isVisible())
            timer_.start();
    }

private:
    void Look()
    {
        if (const std::optional<QMargins> frame = FrameExtents::Current(window_)) {
            form_->CentreFrame(window_, *frame);
            deleteLater();
        } else if (++looks_ >= 100) {
            deleteLater();
        }
    }

    FormLife* form_;
    QWindow* window_;
    QTimer timer_;
    int looks_ = 0;
};

FormLife::FormLife(QWidget* widget, int clientWidth, int clientHeight, const QColor& background)
    : widget_(widget), client_(new QWidget(widget))
{
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(clientWidth, clientHeight);
    QPalette fill = client_->palette();
    fill.setColor(QPalette::Window, background);
    client_->setPalette(fill);
    client_->setAutoFillBackground(true);
    widget_->setWindowTitle(Identity::Title);
    widget_->setWindowIcon(Assets::WindowIcon());
    new PlaceOnFirstShow(this, widget_);
    // Screen readers meet the window when it first reaches the screen.
    Accessible::HoldVisibility(widget_);
}

FormLife::~FormLife()
{
    // A window deleted with its owner (or by Qt) leaves the collection too.
    Deregister();
    Accessible::ForgetVisibility(widget_);
}

FormLife* FormLife::Find(std::type_index type)
{
    for (const Entry& e : Registry())
        if (e.type == type)
            return e.form;
    return nullptr;
}

void FormLife::Register(std::type_index type, FormLife* form)
{
    modHelp::SetWindowUnloader(UnloadAll);
    Registry().push_back({type, form});
}

void FormLife::UnloadAll()
{
    for (FormLife* window : All())
        Step([window] { window->Unload(); });
}

void FormLife::Deregister()
{
    auto& entries = Registry();
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [this](const Entry& e) { return e.form == this; }),
        entries.end());
}

std::vector<FormLife*> FormLife::All()
{
    std::vector<FormLife*> forms;
    for (const Entry& e : Registry())
        forms.push_back(e.form);
    return forms;
}

void FormLife::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    Step([this] { Form_Unload(); });
    Hide();
    Deregister();
    // Deleted later: Unload often runs inside one of this window's own handlers.
    widget_->deleteLater();
}

QPoint FormLife::CentredIn(const QRect& area, const QSize& frame)
{
    const QPoint centred = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    return {std::max(centred.x(), area.left()), std::max(centred.y(), area.top())};
}

void FormLife::PlaceInCentre()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    widget_->adjustSize();
    QWindow* window = widget_->windowHandle();
    // The frame is centred, title bar and borders included, as soon as the window manager says how
    // large it makes them: before the window is shown when it answers at once, else once it has framed
    // the window. On a bare server the window is its own frame.
    const FrameExtents::Answer answer = window ? FrameExtents::Ask(window) : FrameExtents::Answer{};
    FitScreen(screen, answer.frame.value_or(QMargins()));
    const QSize frame = widget_->size().grownBy(answer.frame.value_or(QMargins()));
    place_ = CentredIn(Look::ScreenArea(screen, frame), frame);
    widget_->move(place_);
    if (window) {
        PlaceFrame(window);
        if (answer.managed && !answer.frame)
            new CentreOnceFramed(this, window);
    }
}

void FormLife::CentreFrame(QWindow* window, const QMargins& frame)
{
    QScreen* screen = window->screen();
    if (!screen)
        return;
    FitScreen(screen, frame);
    const QSize framed = widget_->size().grownBy(frame);
    place_ = CentredIn(Look::ScreenArea(screen, framed), framed);
    window->setFramePosition(place_);
}

void FormLife::FitScreen(const QScreen* screen, const QMargins& frame)
{
    // Below this a view would show too little to find one's way: a frame or a work area of another
    // client's making that no window could use. The window stays as it is.
    static constexpr QSize SmallestView(120, 80);
    widget_->layout()->activate();
    QWidget* held = view_ ? static_cast<QWidget*>(view_) : client_;
    // What the window adds around its content: the menu bar.
    const QSize around = widget_->size() - held->size();
    const QSize room = Look::WindowRoom(screen).size().shrunkBy(frame) - around;
    const QSize content = client_->size();
    const bool fits = content.width() <= room.width() && content.height() <= room.height();
    if (!view_ && (fits || room.width() < SmallestView.width() || room.height() < SmallestView.height()))
        return;
    if (!view_)
        ShowInView();
    view_->Take(Look::ViewWithin(content, room, view_->BarThickness()));
    widget_->layout()->activate();
    widget_->adjustSize();
}

void FormLife::ShowInView()
{
    // Moving the client area clears the keyboard's place in it: it is given back.
    const QPointer<QWidget> keyboard = widget_->focusWidget();
    view_ = new ScrollView(widget_);
    HoldContent(view_);
    view_->setWidget(client_);
    // Made while the window is being shown: a layout leaves out a child that is not shown yet.
    view_->show();
    if (keyboard && client_->isAncestorOf(keyboard))
        keyboard->setFocus(Qt::OtherFocusReason);
}

void FormLife::PlaceFrame(QWindow* window)
{
    // By the show event the window system's window exists, made before the widget took its size, and a
    // move now would place its inside. It gets the widget's size, and the place is given for the frame
    // (title bar included), as a move before any show gives it.
    window->resize(widget_->size());
    window->setFramePosition(place_);
}

void FormLife::Show()
{
    // Whether to activate is decided now: the farewell window shows itself once without taking the focus.
    activatePending_ = !widget_->testAttribute(Qt::WA_ShowWithoutActivating);
    if (widget_->isVisible() && !showPending_) {
        if (activatePending_)
            widget_->activateWindow();
        return;
    }
    // Visible to the program at once, on the screen only once this handler is over and only if nothing
    // has hidden it again by then. A window mapped and unmapped at once would still be activated by the
    // toolkit when its map arrives, taking the keyboard into a hidden window.
    widget_->setAttribute(Qt::WA_DontShowOnScreen, true);
    widget_->show();
    if (!showPending_) {
        showPending_ = true;
        QTimer::singleShot(0, widget_, [this] { ShowOnScreen(); });
    }
}

void FormLife::ShowOnScreen()
{
    showPending_ = false;
    widget_->setAttribute(Qt::WA_DontShowOnScreen, false);
    Accessible::ReleaseVisibility(widget_);
    if (unloading_ || !widget_->isVisible())
        return;
    // The widget is already shown; the window system's window follows it now, the first time with the
    // size and place the widget has now.
    if (QWindow* window = widget_->windowHandle()) {
        if (!onScreenOnce_) {
            PlaceFrame(window);
            onScreenOnce_ = true;
        }
        window->setVisible(true);
    }
    if (activatePending_)
        widget_->activateWindow();
}

void FormLife::Hide()
{
    widget_->hide();
}

Form::Form(int clientWidth, int clientHeight, const QColor& background, Qt::WindowFlags extraButtons)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | extraButtons),
      FormLife(this, clientWidth, clientHeight, background)
{
    setCentralWidget(Client());
    layout()->setSizeConstraint(QLayout::SetFixedSize); // no resizing; the menu bar adds its own height
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && Client()->isAncestorOf(now))
            keyboardHome_ = now;
    });
}

void Form::HoldContent(QWidget* content)
{
    // Taken out first: a central widget replaced is deleted.
    takeCentralWidget();
    setCentralWidget(content);
}

void Form::closeEvent(QCloseEvent* event)
{
    Unload();
    event->accept();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        KeyboardBackFromMenuBar();
    return QMainWindow::event(event);
}

void Form::KeyboardBackFromMenuBar()
{
    // A menu opened from the keyboard takes the focus into the menu bar and gives it back when it closes
    // by a key or a choice. Closed because another window took the keyboard, it leaves the focus in the
    // bar, where typed letters go nowhere: the window comes back with the focus where it was.
    QWidget* bar = menuWidget();
    if (!bar || !keyboardHome_ || QApplication::activePopupWidget())
        return;
    if (focusWidget() == nullptr || focusWidget() == bar)
        keyboardHome_->setFocus(Qt::ActiveWindowFocusReason);
}
