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

// Screen readers meet container's controls in this order; controls not listed follow in their
// stacking order.
void SetReadingOrder(QWidget* container, const QList<QWidget*>& order);

} // namespace Accessible
