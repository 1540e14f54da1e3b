// The program's own start-up, line for line as in src/shell/main.cpp, with one addition: the moment the
// question window has finished its first paint, the process prints its clocks and memory and ends.
// Everything else (single-copy lock, update reminder, the question window, whose pictures are decoded by the readings) is the
// real code from lumenfold_core.
#include "Probe.h"

#include "shell/Startup.h"
#include "ui/Look.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    const std::int64_t tMain = Bench::NowNs();
    Bench::PaintWatchApp app(argc, argv);
    const std::int64_t tApp = Bench::NowNs();
    app.Arm(QStringLiteral("frmMain"), [&] {
        const std::int64_t tPaint = Bench::NowNs();
        std::printf("main_ns=%lld app_ns=%lld paint_ns=%lld hwm_kib=%ld rss_kib=%ld\n",
                    static_cast<long long>(tMain), static_cast<long long>(tApp),
                    static_cast<long long>(tPaint), Bench::StatusKiB("VmHWM"), Bench::StatusKiB("VmRSS"));
        std::fflush(stdout);
        ::_exit(0);
    });
    // From here on exactly as the program's main().
    Startup::PrepareApplication();
    Startup::StartApplication();
    return QApplication::exec();
}
