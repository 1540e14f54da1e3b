#pragma once
// The view a window larger than its screen shows its content through.
#include "ui/look/ScreenArea.h"

#include <QScrollArea>

// Scrolls a window's content, kept at its own size, pixel for pixel. No edge of its own and no Tab stop:
// the window looks the same but for the scroll bars, and whichever control takes the keyboard (Tab, an
// access key, a click) is scrolled into sight.
class ScrollView : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent);

    // How thick a scroll bar is.
    int BarThickness() const;
    // Takes the view's size and shows the scroll bars it asks for, no others.
    void Take(const Look::ScrolledView& view);
};
