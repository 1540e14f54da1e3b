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

// Tells screen readers `words` about `control` (the one with the keyboard), where nothing on the screen
// says them: a change of its description, which a reader speaks for the control it is on. Its own
// description comes back at once when it has none (an empty one is not spoken), else once the keyboard
// has moved on (a reader speaks the change only for the control it is on).
void Announce(QWidget* control, const QString& words);

// Screen readers meet container's controls in this order; controls not listed follow in their
// stacking order.
void SetReadingOrder(QWidget* container, const QList<QWidget*>& order);

} // namespace Accessible
