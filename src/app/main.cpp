#include "app/Startup.h"
#include "platform/QuietLog.h"
#include "platform/WindowSystem.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QuietLog::Install();
    WindowSystem::IgnoreRelativeBaseFolders();
    const bool chosePlatform = WindowSystem::Choose(argc, argv);
    QApplication app(argc, argv);
    if (chosePlatform)
        WindowSystem::ForgetChoice();
    Startup::PrepareApplication();
    Startup::StartApplication();
    return QApplication::exec();
}
