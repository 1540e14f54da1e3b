/*
 * Runs the startup steps around the application object: logging and platform preference before it
 * is built, preparation and start after it, then the event loop.
 */
#include "shell/Startup.h"
#include "shell/services/QuietLog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QuietLog::Install();
    Startup::IgnoreRelativeBaseFolders();
    const bool chosePlatform = Startup::PreferX11(argc, argv);
    QApplication app(argc, argv);
    if (chosePlatform)
        Startup::ForgetPlatformChoice();
    Startup::PrepareApplication();
    Startup::StartApplication();
    return QApplication::exec();
}
