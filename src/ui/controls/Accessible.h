#pragma once
// What screen readers are told about the program's own controls, beyond Qt's defaults: link labels are
// links that can be activated, panels are named groupings rather than windows, text labels offer their
// text for reading, and containers list their controls in the order the eye reads them.
#include <QList>

class QAbstractButton;
class QString;
class QWidget;

namespace Accessible
{

// Registers the program's accessibility classes; call once after the application object exists.
void Install();

// Screen readers learn nothing of a held window (its controls, their texts, its showing and hiding)
// until it first reaches the screen: what they learn of a window that is not on the screen they keep,
// and a window loaded hidden (the farewell window, during the first reading) would stay "not visible"
// to them when it comes.
void HoldVisibility(QWidget* window);
// Ends the hold once the window is visible, telling screen readers that it shows; a hidden window
// stays held.
void ReleaseVisibility(QWidget* window);
// Ends the hold without a word: the window goes away.
void ForgetVisibility(QWidget* window);

// A check box used as a link (the program takes each tick back at once) is heard ticked: screen
// readers are told that it is checked until they have had time to say so, and that it is clear only
// then. A reader reads the state when it comes to the event, and would find the box clear already,
// for the tick and again for the clearing.
void HearTicks(QAbstractButton* box);

// Screen readers say `words`, a notice of `window` that nothing on the screen shows, wherever the
// keyboard is.
void Notify(QWidget* window, const QString& words);

// Screen readers meet container's controls in this order; controls not listed follow in their
// stacking order.
void SetReadingOrder(QWidget* container, const QList<QWidget*>& order);

} // namespace Accessible
