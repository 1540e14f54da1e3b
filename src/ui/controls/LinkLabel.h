#pragma once
// A label that opens a web page when clicked: the link look, a pointing hand, and what a screen reader
// says of it.
#include <QLabel>

enum class HandCursor { Colour, Monochrome };
QCursor LinkCursor(HandCursor kind);

// What a screen reader says of a control that opens a page.
QString LinkDescription(const QString& address);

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

private:
    QString address_;
};
