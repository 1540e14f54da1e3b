#include "app/Startup.h"
#include "platform/Process.h"
#include "platform/QuietLog.h"
#include "platform/WindowSystem.h"

#include <QApplication>

int main(int, char** argv)
{
    Process::SurviveBrokenPipes();
    Process::NoBusAutolaunch();
    QuietLog::Install();
    WindowSystem::IgnoreRelativeBaseFolders();
    const bool chosePlatform = WindowSystem::Choose();
    if (!WindowSystem::DisplayOpens())
        return 1;
    // The program takes no arguments, and Qt's own (-platform, -qwindowgeometry, -reverse ...) would
    // change its windows behind its back: Qt gets the program's name alone. QT_QPA_PLATFORM chooses the
    // window system.
    int qtArgc = 1;
    // The menus are the windows' own menu bars: a platform menu bar would be asked of the session bus,
    // and a bus that accepts and never answers would hold the first window.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    char name[] = "lumenfold"; // a start with no arguments at all has no name either
    char* qtArgv[] = {argv[0] ? argv[0] : name, nullptr};
    QApplication app(qtArgc, qtArgv);
    if (chosePlatform)
        WindowSystem::ForgetChoice();
    Startup::PrepareApplication();
    Startup::StartApplication();
    return QApplication::exec();
}
