#include "app/WindowWatch.h"

#include "platform/WindowEvents.h"
#include "shell/modHelp.h"
#include "ui/forms/Form.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace WindowWatch
{
namespace
{

// How long after an unmap the window is looked at again: a window manager that minimises a window unmaps
// it and marks it minimised in the same moment, and the toolkit's own hide-and-show passes.
constexpr int UnmapSettleMs = 250;

QWidget* WindowWithId(WId id)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->testAttribute(Qt::WA_WState_Created) && window->internalWinId() == id)
            return window;
    return nullptr;
}

FormLife* FormOf(const QWidget* window)
{
    for (FormLife* form : FormLife::All())
        if (&form->Widget() == window)
            return form;
    return nullptr;
}

// The answer the user gives by Esc: a message box's escape button, else the dialog's own cancel
// (About's is its OK).
void Dismiss(QDialog* dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->escapeButton())
        box->escapeButton()->click();
    else
        dialog->reject();
}

} // namespace

void Install()
{
    WindowEvents::Install({.destroyed = Destroyed, .unmapped = [](WId gone) {
                               // Looked at once the toolkit has seen the unmap too and any minimising
                               // is known.
                               QTimer::singleShot(UnmapSettleMs, qApp, [gone] { Unmapped(gone); });
                           }});
}

void Destroyed(WId id)
{
    QWidget* window = WindowWithId(id);
    if (!window)
        return;
    const FormLife* form = FormOf(window);
    // The program's own unloads destroy windows too, but only after they have left the collection.
    if (form && form->IsUnloading())
        return;
    // Never from inside the toolkit's event handling: the dismissal ends a modal loop, the shutdown the
    // process.
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        QTimer::singleShot(0, dialog, [dialog] { Dismiss(dialog); });
    } else if (form) {
        QTimer::singleShot(0, [] { modHelp::UnloadAllAndEnd(); });
    } else {
        QTimer::singleShot(0, window, [window] { window->close(); });
    }
}

void Unmapped(WId id)
{
    QWidget* window = WindowWithId(id);
    if (!window || !window->isVisible() || window->isMinimized() || WindowEvents::MappedOnServer(id))
        return;
    if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) {
        window->close();
        return;
    }
    WindowEvents::Map(id);
}

} // namespace WindowWatch
