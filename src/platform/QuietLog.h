#pragma once
// Nothing a user types may reach a log. The addresses the program opens carry the refer-a-friend form's
// names and e-mail addresses, and Qt and the desktop's launcher print the addresses they fail to open;
// desktops keep a program's error output in the user's journal.
#include <QString>
#include <QtGlobal>
#include <functional>

namespace QuietLog
{

// Installs a message handler that writes Qt's messages to the error output with every address cut
// down to scheme, host and path (no user name, query or fragment).
QtMessageHandler Install(); // returns the handler it replaced

// The message with each address in it cut down as above. An address inside quotes or brackets runs to
// the last matching closer, as a typed value may itself hold one; otherwise to the end of the message.
QString Redact(const QString& message);

// Runs work with the process's standard output and error pointing nowhere, so that a program it starts
// (the launcher, the browser) inherits no way to print into the user's journal. Qt's own messages in the
// meantime still reach the error output through the handler.
// It has to be the whole process's outputs: Qt's platform services start the launcher themselves
// (QDesktopServices::openUrl runs xdg-open through the static QProcess::startDetached, which offers no
// output settings), and a launcher of our own would bypass the desktop's portal and Qt's URL handlers.
// Nothing else writes to the raw outputs meanwhile: the program prints only through Qt's messages.
void WithoutOutput(const std::function<void()>& work);

} // namespace QuietLog
