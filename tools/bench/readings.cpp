// Readings in one process, driven the way a user does it: the question window is up, a question is typed,
// then over and over: click "Get My Lumenfold Reading" and wait until the reading window has painted; click
// "Back" and wait until the question window has painted again. Each click is made from the event loop, as
// a real click would be. Message boxes and the browser are stood in for, so nothing ever blocks.
//
//   lumenfold_readings [--cycles 1000] [--memcycles 10000] [--access-keys 1] [--pixmap-cache-kib N]
//                      [--clear-pixmap-cache 1]
// --access-keys 1 presses Alt+L and Alt+B (through Qt's shortcut handling, as a key press from the window
// system goes) instead of clicking the buttons.
// After a first reading (reported on its own), runs max(cycles, memcycles) readings: the first `cycles` are
// timed, and VmRSS is taken before and after all of them. Prints READING, BACK, GROWTH and CURVE lines (see
// run.sh). --pixmap-cache-kib changes Qt's pixmap cache limit, to tell a cache filling up from a leak;
// --clear-pixmap-cache 1 empties that cache after every Back, to try that as a remedy.
#include "Probe.h"

#include "app/Startup.h"
#include "shell/Desktop.h"
#include "ui/forms/Form.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <string>
#include <vector>

namespace
{

double QuantileMs(std::vector<std::int64_t> v, double q)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const auto lo = std::size_t(std::floor(pos));
    const auto hi = std::min(lo + 1, v.size() - 1);
    return (double(v[lo]) + double(v[hi] - v[lo]) * (pos - double(lo))) / 1e6;
}

long HeapInUseKiB()
{
    const struct mallinfo2 mi = mallinfo2();
    return long((mi.uordblks + mi.hblkhd) / 1024);
}

class Driver
{
public:
    Driver(Bench::PaintWatchApp& app, int timed, int memCycles, bool accessKeys, bool clearCache)
        : app_(app), timed_(timed), memCycles_(memCycles), accessKeys_(accessKeys), clearCache_(clearCache)
    {
        watchdog_.setSingleShot(true);
        watchdog_.setInterval(10000);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            std::fprintf(stderr, "no paint within 10 s at cycle %d (%s)\n", cycle_, phase_);
            std::fflush(stderr);
            ::_exit(1);
        });
    }

    // Called at the question window's first paint; the readings start once the program has settled.
    void Begin()
    {
        QTimer::singleShot(500, [this] { Settled(); });
    }

private:
    void Settled()
    {
        // Whatever the start-up leaves for after the first paint has run by now: this is the memory of a
        // program that is ready for a reading.
        std::printf("READY platform=%s how=%s hwm_kib=%ld rss_kib=%ld\n",
                    qPrintable(QGuiApplication::platformName()), accessKeys_ ? "access-key" : "click",
                    Bench::StatusKiB("VmHWM"), Bench::StatusKiB("VmRSS"));
        form<frmMain>().txtName->setPlainText(QStringLiteral("WILL IT RAIN TOMORROW"));
        Next();
    }

    void Next()
    {
        // Cycle 0 is the first reading, which also loads the farewell window; it is reported on its own and
        // the memory figures start after it.
        const int total = std::max(timed_, memCycles_);
        if (cycle_ == 1) {
            rssBefore_ = Bench::StatusKiB("VmRSS");
            heapBefore_ = HeapInUseKiB();
            windowsBefore_ = int(QApplication::topLevelWidgets().size());
        }
        if (cycle_ == 101)
            rss100_ = Bench::StatusKiB("VmRSS");
        if (cycle_ > 1 && (cycle_ - 1) % std::max(1, total / 10) == 0)
            curve_ += " " + std::to_string(cycle_ - 1) + ":" + std::to_string(Bench::StatusKiB("VmRSS"));
        if (cycle_ == 1 + total) {
            Finish();
            return;
        }
        QTimer::singleShot(0, [this] { Reading(); });
    }

    void Reading()
    {
        phase_ = "reading";
        app_.Arm(QStringLiteral("frmDisplay"), [this] {
            const std::int64_t t = Bench::NowNs() - start_;
            watchdog_.stop();
            if (cycle_ == 0)
                firstReading_ = t;
            else if (cycle_ <= timed_)
                reading_.push_back(t);
            QTimer::singleShot(0, [this] { Back(); });
        });
        if (accessKeys_ && QApplication::activeWindow() != &form<frmMain>()) {
            form<frmMain>().activateWindow(); // as for Back
            QCoreApplication::processEvents();
        }
        watchdog_.start();
        start_ = Bench::NowNs();
        if (accessKeys_)
            QTest::keyClick(&form<frmMain>(), Qt::Key_L, Qt::AltModifier);
        else
            form<frmMain>().cmdCalculate->click();
        if (cycle_ >= 1 && cycle_ <= timed_)
            readingClick_.push_back(Bench::NowNs() - start_);
    }

    void Back()
    {
        phase_ = "back";
        auto* display = static_cast<frmDisplay*>(Form::Find(typeid(frmDisplay)));
        if (!display) {
            std::fprintf(stderr, "no reading window at cycle %d\n", cycle_);
            ::_exit(1);
        }
        app_.Arm(QStringLiteral("frmMain"), [this] {
            const std::int64_t t = Bench::NowNs() - start_;
            watchdog_.stop();
            if (cycle_ == 0)
                firstBack_ = t;
            else if (cycle_ <= timed_)
                back_.push_back(t);
            // Trial of a remedy, not the program's behaviour: forget the styles' cached drawings of the
            // window just closed.
            if (clearCache_)
                QPixmapCache::clear();
            ++cycle_;
            Next();
        });
        if (accessKeys_ && QApplication::activeWindow() != display) {
            // An access key acts in the active window only; the offscreen platform may not have made the
            // new window active yet.
            display->activateWindow();
            QCoreApplication::processEvents();
        }
        watchdog_.start();
        start_ = Bench::NowNs();
        if (accessKeys_)
            QTest::keyClick(display, Qt::Key_B, Qt::AltModifier);
        else
            display->cmdBack->click();
        if (cycle_ >= 1 && cycle_ <= timed_)
            backClick_.push_back(Bench::NowNs() - start_);
    }

    void Finish()
    {
        // Let the last reading window go before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long rssAfter = Bench::StatusKiB("VmRSS");
        const long heapAfter = HeapInUseKiB();
        const int windowsAfter = int(QApplication::topLevelWidgets().size());
        const QString platform = QGuiApplication::platformName();
        const char* how = accessKeys_ ? "access-key" : "click";
        std::printf(
            "READING platform=%s how=%s cycles=%zu median_ms=%.3f p95_ms=%.3f max_ms=%.3f first_ms=%.3f "
            "handler_median_ms=%.3f\n",
            qPrintable(platform), how, reading_.size(), QuantileMs(reading_, 0.5), QuantileMs(reading_, 0.95),
            QuantileMs(reading_, 1.0), double(firstReading_) / 1e6, QuantileMs(readingClick_, 0.5));
        std::printf("BACK platform=%s how=%s cycles=%zu median_ms=%.3f p95_ms=%.3f max_ms=%.3f first_ms=%.3f "
                    "handler_median_ms=%.3f\n",
                    qPrintable(platform), how, back_.size(), QuantileMs(back_, 0.5), QuantileMs(back_, 0.95),
                    QuantileMs(back_, 1.0), double(firstBack_) / 1e6, QuantileMs(backClick_, 0.5));
        std::printf("GROWTH platform=%s how=%s cycles=%d rss_before_kib=%ld rss_after_kib=%ld growth_kib=%ld "
                    "heap_before_kib=%ld heap_after_kib=%ld toplevels_before=%d toplevels_after=%d "
                    "hwm_kib=%ld rss_100_kib=%ld\n",
                    qPrintable(platform), how, std::max(timed_, memCycles_), rssBefore_, rssAfter,
                    rssAfter - rssBefore_, heapBefore_, heapAfter, windowsBefore_, windowsAfter,
                    Bench::StatusKiB("VmHWM"), rss100_);
        // Median reading time of each tenth of the timed cycles: a window system that slows down shows here.
        std::string tenths;
        for (int t = 0; t < 10 && reading_.size() >= 10; ++t) {
            const std::size_t n = reading_.size() / 10;
            std::vector<std::int64_t> part(reading_.begin() + long(t * n),
                                           reading_.begin() + long((t + 1) * n));
            char buf[32];
            std::snprintf(buf, sizeof buf, " %.2f", QuantileMs(part, 0.5));
            tenths += buf;
        }
        std::printf("TENTHS platform=%s how=%s reading_median_ms_by_tenth=%s\n", qPrintable(platform), how,
                    tenths.c_str());
        // VmRSS (KiB) after every tenth of the cycles: a leak climbs steadily, a cache levels off.
        std::printf("CURVE platform=%s how=%s rss_kib_after_cycles=%s\n", qPrintable(platform), how,
                    curve_.c_str());
        std::fflush(stdout);
        // The program itself only ends through its farewell window; the bench just stops here.
        ::_exit(0);
    }

    Bench::PaintWatchApp& app_;
    const int timed_;
    const int memCycles_;
    const bool accessKeys_;
    const bool clearCache_;
    QTimer watchdog_;
    const char* phase_ = "";
    int cycle_ = 0;
    std::int64_t start_ = 0;
    std::int64_t firstReading_ = 0, firstBack_ = 0;
    std::vector<std::int64_t> reading_, back_;
    // The part of each that is the click handler itself (building, filling and showing the window); the
    // rest is the event loop delivering the expose and painting.
    std::vector<std::int64_t> readingClick_, backClick_;
    long rssBefore_ = 0, heapBefore_ = 0, rss100_ = 0; // rss100_: after the first hundred readings
    int windowsBefore_ = 0;
    std::string curve_;
};

} // namespace

int main(int argc, char** argv)
{
    int timed = 1000, memCycles = 10000, pixmapCacheKiB = -1;
    bool clearCache = false, accessKeys = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i];
        if (k == "--cycles")
            timed = std::atoi(argv[i + 1]);
        else if (k == "--memcycles")
            memCycles = std::atoi(argv[i + 1]);
        else if (k == "--pixmap-cache-kib")
            pixmapCacheKiB = std::atoi(argv[i + 1]);
        else if (k == "--access-keys")
            accessKeys = std::atoi(argv[i + 1]) != 0;
        else if (k == "--clear-pixmap-cache")
            clearCache = std::atoi(argv[i + 1]) != 0;
    }

    Bench::PaintWatchApp app(argc, argv);
    Startup::PrepareApplication();
    if (pixmapCacheKiB >= 0)
        QPixmapCache::setCacheLimit(pixmapCacheKiB);
    auto& hooks = Desktop::CurrentHooks();
    hooks.msgBox = [](const QString& text, Desktop::MsgIcon, Desktop::MsgButtons buttons) {
        std::fprintf(stderr, "message box stood in for: %s\n", qPrintable(text));
        return buttons == Desktop::MsgButtons::YesNo ? Desktop::MsgAnswer::No : Desktop::MsgAnswer::OK;
    };
    hooks.openUrl = [](const QString&) {};
    hooks.endProcess = [] {
        std::fprintf(stderr, "the program asked to end during the bench\n");
        ::_exit(1);
    };
    hooks.previousInstance = [] { return false; };

    Driver driver(app, timed, memCycles, accessKeys, clearCache);
    app.Arm(QStringLiteral("frmMain"), [&driver] { driver.Begin(); });
    Startup::StartApplication();
    return QApplication::exec();
}
