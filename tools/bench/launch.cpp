// Start-up rounds: starts the real start-up probe, the bare program and (--same) the same-content program
// one after the other, N times, each in a fresh settings and runtime folder, and times each from just
// before the process is spawned to just after it has been reaped (it ends right after its first paint).
// Plain POSIX, no Qt, so the parent adds as little as possible to what it measures.
//
//   lumenfold_launch --platform offscreen|xcb --runs 30 --warmup 3 --ours PATH --bare PATH [--same PATH]
//   lumenfold_launch --platform P --runs 15 --warmup 2 --parts PATH [--config DIR]
// --config keeps one settings folder for all runs (a start with settings already written), instead of
// a fresh one for each (a first start).
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

std::int64_t NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Run {
    bool ok = false;
    double wallMs = 0;    // spawn to reaped
    double toMainMs = 0;  // spawn to the first line of main() (exec, loader, static initialisers)
    double appMs = 0;     // the QApplication constructor
    double toPaintMs = 0; // QApplication ready to first paint finished
    double exitMs = 0;    // first paint finished to reaped
    long hwmKiB = 0;
    long rssKiB = 0;
    std::string text; // what the child printed
};

int Unlink(const char* path, const struct stat*, int, FTW*)
{
    return ::remove(path);
}

std::string MakeDir(const std::string& pattern)
{
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return buf.data();
}

// A settings folder to use instead of a fresh one (--config); empty: fresh for every run.
std::string keptConfig;

// timed: the child reports its clocks (the first-paint probes); otherwise only its text is wanted.
Run Start(const std::string& exe, const std::string& platform, const std::string& logPath, bool timed = true)
{
    Run run;
    // The runtime folder lives in memory, as $XDG_RUNTIME_DIR (/run/user/<uid>) does on a desktop; the
    // settings folder on disk, as ~/.config does. mkdtemp makes both 0700.
    const std::string runtime = MakeDir("/dev/shm/lumenfold-bench-XXXXXX");
    const std::string root = MakeDir("/tmp/lumenfold-bench-XXXXXX");
    const std::string config = keptConfig.empty() ? root + "/config" : keptConfig;
    ::mkdir(config.c_str(), 0700);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string s(*e);
        if (s.rfind("XDG_RUNTIME_DIR=", 0) == 0 || s.rfind("XDG_CONFIG_HOME=", 0) == 0 ||
            s.rfind("QT_QPA_PLATFORM=", 0) == 0)
            continue;
        env.push_back(s);
    }
    env.push_back("XDG_RUNTIME_DIR=" + runtime);
    env.push_back("XDG_CONFIG_HOME=" + config);
    env.push_back("QT_QPA_PLATFORM=" + platform);
    std::vector<char*> envp;
    for (auto& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::string arg0 = exe;
    char* argv[] = {arg0.data(), nullptr};

    pid_t pid = 0;
    const std::int64_t t0 = NowNs();
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", exe.c_str(), std::strerror(rc));
        std::exit(2);
    }
    std::string text;
    char buf[512];
    const std::int64_t deadline = t0 + 30'000'000'000LL;
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        const int left = int(std::max<std::int64_t>(0, (deadline - NowNs()) / 1'000'000));
        if (poll(&p, 1, left) <= 0) {
            std::fprintf(stderr, "%s did not paint within 30 s; ending it\n", exe.c_str());
            ::kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, std::size_t(n));
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const std::int64_t t1 = NowNs();
    ::close(out[0]);
    run.text = text;

    long long mainNs = 0, appNs = 0, paintNs = 0;
    long hwm = 0, rss = 0;
    if (std::sscanf(text.c_str(), "main_ns=%lld app_ns=%lld paint_ns=%lld hwm_kib=%ld rss_kib=%ld", &mainNs,
                    &appNs, &paintNs, &hwm, &rss) == 5 &&
        WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        run.ok = true;
        run.wallMs = double(t1 - t0) / 1e6;
        run.toMainMs = double(mainNs - t0) / 1e6;
        run.appMs = double(appNs - mainNs) / 1e6;
        run.toPaintMs = double(paintNs - appNs) / 1e6;
        run.exitMs = double(t1 - paintNs) / 1e6;
        run.hwmKiB = hwm;
        run.rssKiB = rss;
    } else if (timed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d); its messages are in %s\n", exe.c_str(), status,
                     logPath.c_str());
    }
    nftw(root.c_str(), Unlink, 16, FTW_DEPTH | FTW_PHYS);
    nftw(runtime.c_str(), Unlink, 16, FTW_DEPTH | FTW_PHYS);
    return run;
}

double Quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const std::size_t lo = std::size_t(std::floor(pos));
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

template <class F> std::vector<double> Column(const std::vector<Run>& runs, F f)
{
    std::vector<double> v;
    for (const Run& r : runs)
        v.push_back(f(r));
    return v;
}

// --parts: the child prints "STEP <name> <ms> <rss KiB>" lines; prints the median of each, in order.
int Parts(const std::string& exe, const std::string& platform, int runs, int warmup, const std::string& log)
{
    for (int i = 0; i < warmup; ++i)
        Start(exe, platform, log, false);
    std::vector<std::string> names;
    std::vector<std::vector<double>> ms, rss;
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        const std::string text = Start(exe, platform, log, false).text;
        if (text.find("STEP show_to_first_paint") == std::string::npos) {
            ++failures;
            continue;
        }
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                end = text.size();
            char name[128];
            double m = 0, r = 0;
            if (std::sscanf(text.substr(pos, end - pos).c_str(), "STEP %127s %lf %lf", name, &m, &r) == 3) {
                auto it = std::find(names.begin(), names.end(), name);
                std::size_t k = std::size_t(it - names.begin());
                if (it == names.end()) {
                    names.push_back(name);
                    ms.emplace_back();
                    rss.emplace_back();
                }
                ms[k].push_back(m);
                rss[k].push_back(r);
            }
            pos = end + 1;
        }
    }
    double sum = 0;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const double m = Quantile(ms[k], 0.5);
        if (names[k].find("kib") == std::string::npos)
            sum += m;
        std::printf("PART platform=%s name=%s median_ms=%.2f p25_ms=%.2f p75_ms=%.2f rss_kib=%.0f\n",
                    platform.c_str(), names[k].c_str(), m, Quantile(ms[k], 0.25), Quantile(ms[k], 0.75),
                    Quantile(rss[k], 0.5));
    }
    std::printf("PART platform=%s name=sum_of_medians median_ms=%.2f runs=%d failures=%d\n", platform.c_str(),
                sum, runs - failures, failures);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string platform = "offscreen", ours, bare, same, parts, log = "/tmp/lumenfold-bench-children.log";
    int runs = 30, warmup = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--platform")
            platform = v;
        else if (k == "--runs")
            runs = std::atoi(v.c_str());
        else if (k == "--warmup")
            warmup = std::atoi(v.c_str());
        else if (k == "--ours")
            ours = v;
        else if (k == "--bare")
            bare = v;
        else if (k == "--same")
            same = v;
        else if (k == "--log")
            log = v;
        else if (k == "--parts")
            parts = v;
        else if (k == "--config")
            keptConfig = v;
    }
    if (!parts.empty())
        return Parts(parts, platform, runs, warmup, log);
    if (ours.empty() || bare.empty()) {
        std::fprintf(stderr,
                     "usage: %s --platform P --runs N --warmup W --ours PATH --bare PATH [--same PATH]\n",
                     argv[0]);
        return 2;
    }

    // The programs of one round: ours, the bare window and, when given, the same-content window.
    std::vector<std::string> programs{ours, bare};
    if (!same.empty())
        programs.push_back(same);
    // Warm-up rounds load the libraries into the page cache; they are not counted.
    for (int i = 0; i < warmup; ++i)
        for (const std::string& exe : programs)
            Start(exe, platform, log);
    std::vector<std::vector<Run>> results(programs.size());
    std::vector<std::vector<double>> ratios(programs.size()); // ours / each yardstick, per round
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        // Rotate which one goes first, so that none always runs right after another.
        std::vector<Run> round(programs.size());
        bool ok = true;
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t who = (k + std::size_t(i)) % programs.size();
            round[who] = Start(programs[who], platform, log);
            ok = ok && round[who].ok;
        }
        if (!ok) {
            ++failures;
            continue;
        }
        for (std::size_t k = 0; k < programs.size(); ++k) {
            results[k].push_back(round[k]);
            ratios[k].push_back(round[0].wallMs / round[k].wallMs);
        }
    }
    if (results[0].empty()) {
        std::fprintf(stderr, "no run succeeded\n");
        return 1;
    }
    auto med = [](const std::vector<double>& v) { return Quantile(v, 0.5); };
    auto wall = [](const Run& r) { return r.wallMs; };
    auto hwm = [](const Run& r) { return double(r.hwmKiB); };
    const std::vector<Run>& o = results[0];
    const std::vector<Run>& b = results[1];

    // Machine-readable summary lines; run.sh turns them into the table.
    for (std::size_t k = 1; k < programs.size(); ++k) {
        const std::vector<Run>& y = results[k];
        std::printf("%s platform=%s pairs=%zu failures=%d ours_ms=%.1f bare_ms=%.1f ratio=%.3f "
                    "ratio_p25=%.3f ratio_p75=%.3f ours_p95_ms=%.1f bare_p95_ms=%.1f\n",
                    k == 1 ? "FIRSTPAINT" : "SAMECONTENT", platform.c_str(), o.size(), failures,
                    med(Column(o, wall)), med(Column(y, wall)), med(ratios[k]), Quantile(ratios[k], 0.25),
                    Quantile(ratios[k], 0.75), Quantile(Column(o, wall), 0.95),
                    Quantile(Column(y, wall), 0.95));
    }
    const double ourHwm = med(Column(o, hwm));
    const double bareHwm = med(Column(b, hwm));
    std::printf("HWM platform=%s ours_kib=%.0f bare_kib=%.0f extra_kib=%.0f\n", platform.c_str(), ourHwm,
                bareHwm, ourHwm - bareHwm);
    // Where the time goes, as medians: spawn to main(), QApplication, ready to painted, painted to reaped.
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const auto& r = results[k];
        std::printf("PHASES platform=%s who=%s to_main_ms=%.2f qapplication_ms=%.2f to_paint_ms=%.2f "
                    "exit_ms=%.2f\n",
                    platform.c_str(),
                    k == 0   ? "ours"
                    : k == 1 ? "bare"
                             : "same",
                    med(Column(r, [](const Run& x) { return x.toMainMs; })),
                    med(Column(r, [](const Run& x) { return x.appMs; })),
                    med(Column(r, [](const Run& x) { return x.toPaintMs; })),
                    med(Column(r, [](const Run& x) { return x.exitMs; })));
    }
    return failures == 0 ? 0 : 1;
}
