#pragma once
#include <QLineEdit>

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
