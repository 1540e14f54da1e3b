#pragma once
// A picture box that sizes itself to its picture.
#include <QLabel>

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
