// The program's own start-up, line for line as in src/app/main.cpp, with one addition: the moment the
// question window has finished its first paint, the process prints its clocks and memory and ends.
// Everything else (single-copy lock, update reminder, the question window, whose pictures wait for the
// first reading) is the real code from lumenfold_core.
#include "Probe.h"

#include "app/Startup.h"
#include "platform/Process.h"
#include "platform/QuietLog.h"
#include "platform/SessionBus.h"
#include "platform/WindowSystem.h"

int main(int argc, char** argv)
{
    const std::int64_t tMain = Bench::NowNs();
    Process::SurviveBrokenPipes();
    QuietLog::Install();
    SessionBus::Settle();
    WindowSystem::IgnoreRelativeBaseFolders();
    const bool chosePlatform = WindowSystem::Choose();
    if (!WindowSystem::DisplayOpens())
        return 1;
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    Bench::PaintWatchApp app(argc, argv);
    const std::int64_t tApp = Bench::NowNs();
    if (chosePlatform)
        WindowSystem::ForgetChoice();
    app.Arm(QStringLiteral("frmMain"), [&] { Bench::ReportFirstPaintAndExit(tMain, tApp); });
    // From here on exactly as the program's main().
    Startup::PrepareApplication();
    Startup::StartApplication();
    return QApplication::exec();
}
