#pragma once
// A window's menu bar that shows when it has the keyboard: after a lone Alt, or Esc out of an open menu,
// its entry is marked as when its menu is open (the plain style marks an entry only then, and letters
// typed next went to an unmarked bar). F10 opens the first menu, as on the desktops.
#include <QMenuBar>

class MenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit MenuBar(QWidget* window);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};
