#pragma once
#include <QPushButton>

// A push button with a flat face in its palette's button colour and a classic raised edge (sunken
// while pressed, a dotted rectangle when it has the focus), whatever the style would paint. Its access
// key (Alt and the underlined letter) presses it at once, as a click does; Qt's own buttons hold
// themselves down for 100 ms first.
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A command button named and parented in one go; Enter presses it when it has the focus, as Space does.
QPushButton* MakeButton(const char* name, QWidget* parent, const QString& caption);
