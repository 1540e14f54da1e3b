#pragma once
#include <QLineEdit>

// A single-line text box that keeps its text unselected when Tab brings the focus in (Qt's own selects
// it all, so that the next key would replace it).
class LineBox : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Where character `offset` of the shown text is drawn, in the box's own coordinates (for screen
    // readers, which Qt's line edit tells only through its private parts).
    QRect CharacterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
