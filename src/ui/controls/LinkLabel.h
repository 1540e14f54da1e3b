#pragma once
// A label that opens a web page when clicked: the link look, a pointing hand, and what a screen reader
// says of it.
#include <QLabel>

enum class HandCursor { Colour, Monochrome };
QCursor LinkCursor(HandCursor kind);

// What a screen reader says of a control that opens a page.
QString LinkDescription(const QString& address);

// A link label is a Tab stop, opened by Enter or Space, marked while it has the keyboard.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    // The link look: cyan, "Verdana" 8.25 pt bold underlined, a pointing hand over it.
    LinkLabel(const char* name, QWidget* parent, HandCursor cursor = HandCursor::Colour);

    // Tells screen readers which page a click opens.
    void LeadsTo(const QString& address);
    QString Address() const { return address_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString address_;
};

// Moves the window's link labels that take Tab after its own Tab stops, whose round starts at `first`
// (the control that has the keyboard when the window opens): the window's order stays as it is for
// them, and the links follow in the order the eye meets them.
void PutLinksLastInTabOrder(QWidget* first);
