// The yardstick: a bare Qt Widgets program that shows one empty 547 x 298 window and ends after its first
// paint, reporting the same clocks and memory as the first-paint probe of the real start-up.
#include "Probe.h"

int main(int argc, char** argv)
{
    const std::int64_t tMain = Bench::NowNs();
    Bench::PaintWatchApp app(argc, argv);
    const std::int64_t tApp = Bench::NowNs();
    app.Arm(QStringLiteral("bare"), [&] { Bench::ReportFirstPaintAndExit(tMain, tApp); });
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.resize(547, 298);
    window.show();
    return QApplication::exec();
}
