#pragma once
#include <QClipboard>
#include <QLineEdit>

// A single-line text box that keeps its text unselected when Tab brings the focus in (Qt's own selects
// it all, so that the next key would replace it). A paste waits for its text without freezing the
// window (platform/Selection.h): keys typed meanwhile go in, and the text goes in where the cursor is
// when it comes, within the box's length as any insert.
class LineBox : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Pastes the text of the clipboard or of the primary selection once it comes.
    void Paste(QClipboard::Mode mode);

    // Where character `offset` of the shown text is drawn, in the box's own coordinates (for screen
    // readers, which Qt's line edit tells only through its private parts).
    QRect CharacterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
