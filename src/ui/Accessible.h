#pragma once
// What screen readers are told about the program's own controls, beyond Qt's defaults: link labels are
// links that can be activated, panels are named groupings rather than windows, text labels offer their
// text for reading, and containers list their controls in the order the eye reads them.
#include <QList>

class QWidget;

namespace Accessible
{

// Registers the program's accessibility classes; call once after the application object exists.
void Install();

// While a window's show waits for the end of the handler that showed it, screen readers are not told
// that the window shows or hides: a window shown and hidden again in one handler never reaches the
// screen, and a reader that saw it come and go can keep it "not showing" when it comes for real.
void HoldVisibility(QWidget* window);
// Ends the hold and tells screen readers that the window shows, if it is visible now.
void ReleaseVisibility(QWidget* window);
// Ends the hold without a word: the window goes away.
void ForgetVisibility(QWidget* window);

// Screen readers meet container's controls in this order; controls not listed follow in their
// stacking order.
void SetReadingOrder(QWidget* container, const QList<QWidget*>& order);

} // namespace Accessible
