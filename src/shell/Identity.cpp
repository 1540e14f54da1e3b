#include "shell/Identity.h"

#include <QGuiApplication>

namespace Identity
{

const QString Name = QStringLiteral("ZK Lumenfold");
const QString Version = QStringLiteral(LUMENFOLD_VERSION);
const QString Title = Name + QStringLiteral(" v") + Version;
const QString DesktopFileName = QStringLiteral("example.orrisel.Lumenfold");
const QString WindowClass = QStringLiteral("lumenfold");

void Announce()
{
    // Qt's xcb platform names the window class after the application, so the class stays "lumenfold"
    // even when the program file is renamed. No display name: Qt would append it to every caption.
    QCoreApplication::setApplicationName(WindowClass);
    QCoreApplication::setApplicationVersion(Version);
    QGuiApplication::setDesktopFileName(DesktopFileName);
}

} // namespace Identity
