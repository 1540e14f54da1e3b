// The program's own start-up, line for line as in src/shell/main.cpp, with one addition: the moment the
// question window has finished its first paint, the process prints its clocks and memory and ends.
// Everything else (single-copy lock, update reminder, the question window, whose pictures wait for the
// first reading) is the real code from lumenfold_core.
#include "Probe.h"

#include "app/Startup.h"
#include "platform/QuietLog.h"
#include "platform/WindowSystem.h"

int main(int argc, char** argv)
{
    const std::int64_t tMain = Bench::NowNs();
    QuietLog::Install();
    const bool chosePlatform = WindowSystem::Choose(argc, argv);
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
