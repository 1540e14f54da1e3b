#include "app/Startup.h"
#include "platform/AccessibilityBus.h"
#include "platform/Process.h"
#include "platform/QuietLog.h"
#include "platform/SessionBus.h"
#include "platform/WindowSystem.h"

#include <QApplication>

int main(int, char** argv)
{
    Process::SurviveBrokenPipes();
    QuietLog::Install();
    SessionBus::Settle();
    WindowSystem::IgnoreRelativeBaseFolders();
    const bool chosePlatform = WindowSystem::Choose();
    if (!WindowSystem::DisplayOpens())
        return 1;
    AccessibilityBus::Settle();
    // The program takes no arguments, and Qt's own (-platform, -qwindowgeometry, -reverse ...) would
    // change its windows behind its back: Qt gets the program's name alone. QT_QPA_PLATFORM chooses the
    // window system.
    int qtArgc = 1;
    // The menus are the windows' own menu bars: no platform menu bar is asked of the session bus.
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
