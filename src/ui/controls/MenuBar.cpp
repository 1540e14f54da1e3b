#include "ui/controls/MenuBar.h"

#include <QShortcut>
#include <QStyleOptionMenuItem>

MenuBar::MenuBar(QWidget* window) : QMenuBar(window)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* entry : actions())
            if (entry->isVisible() && entry->isEnabled()) {
                setActiveAction(entry);
                return;
            }
    });
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    // The bar has the keyboard: its current entry is drawn as the entry of an open menu.
    if (hasFocus() && (option->state & QStyle::State_Selected))
        option->state |= QStyle::State_Sunken;
}
