#pragma once
// The few control kinds the windows need beyond Qt's own: a clickable link label, a picture box that
// sizes itself to its picture, and a frame with an optional caption in its top border.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

class PictureBox : public QLabel
{
    Q_OBJECT
public:
    PictureBox(const char* name, QWidget* parent);
    // Takes the picture's logical size plus its border, keeping the top-left corner.
    void SetPicture(const QPixmap& picture);

protected:
    // A picture box that takes Tab stops shows a dotted rectangle inside its border when focused.
    void paintEvent(QPaintEvent* event) override;
};

class FrameBox : public QFrame
{
    Q_OBJECT
public:
    enum class Edge { Standard, Flat };
    FrameBox(const char* name, QWidget* parent, Edge edge, const QString& caption = QString());
    // The caption as painted.
    QString Caption() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge_;
    QString caption_;
};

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

// A single-line text box that keeps its text unselected when Tab brings the focus in (Qt's own selects
// it all, so that the next key would replace it).
class LineBox : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A command button named and parented in one go; Enter presses it when it has the focus, as Space does.
QPushButton* MakeButton(const char* name, QWidget* parent, const QString& caption);

// A plain label named and parented in one go.
QLabel* MakeLabel(const char* name, QWidget* parent, const QString& caption);
