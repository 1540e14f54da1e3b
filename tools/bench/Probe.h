#pragma once
// Shared by the bench programs: a clock, the process's own memory figures, and an application object that
// notices when a given top-level window has finished painting.
//
// "Finished painting" means: a paint event reached the window or one of its children, and the outermost
// event delivery that caused it has returned. By then the whole repaint of that window (every widget in
// the dirty region) is done and the frame has been handed to the window system: on X11 it is queued on
// the X connection, not yet drawn by the server (a probe that ends here may end before the server
// ever shows it).
#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <unistd.h>

namespace Bench
{

inline std::int64_t NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// A "VmHWM:" style line of /proc/self/status, in KiB; -1 when missing.
inline long StatusKiB(const char* field)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            value = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

// What every first-paint probe prints once its window has painted, then the process ends at once: the
// clocks taken at main() and after the application object, now, and the memory figures.
[[noreturn]] inline void ReportFirstPaintAndExit(std::int64_t tMain, std::int64_t tApp)
{
    const std::int64_t tPaint = NowNs();
    std::printf("main_ns=%lld app_ns=%lld paint_ns=%lld hwm_kib=%ld rss_kib=%ld\n",
                static_cast<long long>(tMain), static_cast<long long>(tApp), static_cast<long long>(tPaint),
                StatusKiB("VmHWM"), StatusKiB("VmRSS"));
    std::fflush(stdout);
    ::_exit(0);
}

class PaintWatchApp : public QApplication
{
public:
    using QApplication::QApplication;

    // Watches the top-level widget whose objectName is `windowName`; `done` runs once that window has
    // finished a repaint (see above). Arm again for the next paint.
    void Arm(const QString& windowName, std::function<void()> done)
    {
        target_ = windowName;
        done_ = std::move(done);
        seen_ = false;
        armed_ = true;
    }
    void Disarm() { armed_ = false; }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (armed_ && event->type() == QEvent::Paint && receiver->isWidgetType()) {
            const QWidget* top = static_cast<QWidget*>(receiver)->window();
            if (top && top->objectName() == target_)
                seen_ = true;
        }
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        if (depth_ == 0 && armed_ && seen_) {
            armed_ = false;
            seen_ = false;
            auto done = std::move(done_);
            done();
        }
        return result;
    }

private:
    QString target_;
    std::function<void()> done_;
    bool armed_ = false;
    bool seen_ = false;
    int depth_ = 0;
};

} // namespace Bench
