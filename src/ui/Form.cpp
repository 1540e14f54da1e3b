/*
 * Keeps a process-wide list of loaded windows, keyed by class. form(), Find and Loaded read the
 * list and Unload removes entries from it. Each window gets a fixed-size client area filled with
 * its background, plus the shared title and icon. Unload runs the window's own handling once,
 * hides it, drops it from the list and emits unloaded before deleting it later; ShowModal waits on
 * that signal.
 */
#include "ui/Form.h"

#include "assets/ImageList.h"
#include "shell/Identity.h"
#include "shell/Steps.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace
{

struct Entry {
    std::type_index type;
    Form* form;
};

std::vector<Entry>& registry()
{
    // A function-local static, so the list exists before the first window registers. Entries are
    // only appended, so iteration follows creation order.
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

Form::Form(int clientWidth, int clientHeight, const QColor& background, Qt::WindowFlags extraButtons)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | extraButtons),
      client_(new QWidget(this))
{
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(clientWidth, clientHeight);
    QPalette fill = client_->palette();
    fill.setColor(QPalette::Window, background);
    client_->setPalette(fill);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    setWindowTitle(Identity::Title);
    layout()->setSizeConstraint(QLayout::SetFixedSize); // no resizing; the menu bar adds its own height
    setWindowIcon(QIcon(Assets::AppIcon()));
}

Form* Form::Find(std::type_index type)
{
    // Returns the first match; form() registers a class only after this finds nothing.
    for (const Entry& e : registry())
        if (e.type == type)
            return e.form;
    return nullptr;
}

void Form::Register(std::type_index type, Form* form)
{
    registry().push_back({type, form});
}

std::vector<Form*> Form::Loaded()
{
    std::vector<Form*> forms;
    for (const Entry& e : registry())
        forms.push_back(e.form);
    return forms;
}

void Form::Unload()
{
    // The flag is set before Form_Unload runs, so any Unload or close requested from inside that
    // handling returns here.
    if (unloading_)
        return;
    unloading_ = true;
    Step([this] { Form_Unload(); });
    hide();
    auto& entries = registry();
    // The entry is removed before unloaded is emitted, so a form<T>() called from a listener
    // builds a new window while this one waits for deletion.
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [this](const Entry& e) { return e.form == this; }),
        entries.end());
    emit unloaded();
    // Deleted later: Unload often runs inside one of this window's own handlers.
    deleteLater();
}

void Form::PlaceInCentre()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    adjustSize();
    const QRect area = screen->availableGeometry();
    // Example: a 400x300 window on an area centred at (960, 520) moves to (760, 370).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::Show()
{
    if (!placed_) {
        PlaceInCentre();
        placed_ = true;
    }
    show();
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
}

void Form::ShowModal()
{
    QPointer<Form> self(this);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    Show();
    // If the window was unloaded or deleted during Show, unloaded has already fired and the loop
    // would never quit, so the loop is not entered.
    if (self && !unloading_)
        loop.exec();
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box takes the same path as any other unload; the window is then removed and
    // deleted later.
    Unload();
    event->accept();
}
