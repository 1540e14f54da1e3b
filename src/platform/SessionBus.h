#pragma once
// The session bus as the program meets it at start. The program itself asks nothing of the bus; Qt's
// accessibility bridge does, and waits without limit on a bus that accepts and never answers.
namespace SessionBus
{

// Before the application object exists. With no session bus given, none is started on the program's
// behalf (D-Bus would launch one at the first question, writing under ~/.dbus and leaving its processes
// running after the program ends). A bus that does not answer within half a second (the handshake, or
// the first call once the handshake is done) is left out, with one line on the error output: the program
// starts without it.
void Settle();

} // namespace SessionBus
