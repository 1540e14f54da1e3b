// The yardstick: a bare Qt Widgets program that shows one empty 547 x 298 window and ends after its first
// paint, reporting the same clocks and memory as the first-paint probe of the real start-up.
#include "Probe.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    const std::int64_t tMain = Bench::NowNs();
    Bench::PaintWatchApp app(argc, argv);
    const std::int64_t tApp = Bench::NowNs();
    app.Arm(QStringLiteral("bare"), [&] {
        const std::int64_t tPaint = Bench::NowNs();
        std::printf("main_ns=%lld app_ns=%lld paint_ns=%lld hwm_kib=%ld rss_kib=%ld\n",
                    static_cast<long long>(tMain), static_cast<long long>(tApp),
                    static_cast<long long>(tPaint), Bench::StatusKiB("VmHWM"), Bench::StatusKiB("VmRSS"));
        std::fflush(stdout);
        ::_exit(0);
    });
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.resize(547, 298);
    window.show();
    return QApplication::exec();
}
