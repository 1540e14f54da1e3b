#pragma once
// The accessibility bus as the program meets it at start: the desktop's bus between programs and the
// screen reader, with its registry of programs. Qt's bridge to it connects and asks the registry with
// waits that have no limit, or 25 seconds each, before the first window is shown.
namespace AccessibilityBus
{

// Before the application object exists, after SessionBus::Settle and with the display known: every
// accessibility bus Qt would connect to (AT_SPI_BUS_ADDRESS, the one the session bus's org.a11y.Bus
// names, the one on the X root window) is asked the registry's first question first, with a short
// limit. When one does not answer in time, the program starts without the bridge, with one line on the
// error output; with a bus that answers, or none, Qt does as it always does.
void Settle();

} // namespace AccessibilityBus
