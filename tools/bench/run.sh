#!/usr/bin/env bash
# Builds the benches into build-bench/ (or $LUMENFOLD_BENCH_DIR) and prints one table: time to the first
# painted question window against a bare Qt program, reading and back times, peak memory and its growth
# over many readings, each beside its goal; then where the start-up time goes, piece by piece.
#
#   tools/bench/run.sh [--runs 30] [--cycles 1000] [--memcycles 10000] [--parts-runs 15] [--profile]
#
# --profile also runs the first-paint probe once under valgrind's callgrind (offscreen) and prints the
# inclusive instruction counts of the start-up's pieces; the full profile is kept for kcachegrind.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/xharness.sh"
build=${LUMENFOLD_BENCH_DIR:-$root/build-bench}
runs=30 cycles=1000 memcycles=1000 partsruns=15 profile=0
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    --cycles) cycles=$2; shift 2 ;;
    --memcycles) memcycles=$2; shift 2 ;;
    --parts-runs) partsruns=$2; shift 2 ;;
    --profile) profile=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done

LUMENFOLD_BUILD_DIR="$build" "$root/scripts/build.sh" --target lumenfold_bench -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
bin="$build/tools/bench"

work=$(mktemp -d /tmp/lumenfold-bench-run-XXXXXX)
chmod 700 "$work"
results="$work/results.txt"
: >"$results"

bus=""
cleanup() {
    [ -n "$bus" ] && session_bus_stop "$bus"
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

# A private, up-to-date font cache, so that every process measured finds the fonts cached, as on any
# installed desktop, whatever else on this machine does to the shared cache meanwhile.
mkdir -p "$work/fontconfig/cache"
sed -e 's#<cachedir[^>]*>[^<]*</cachedir>##' \
    -e 's#<include ignore_missing="yes">conf.d</include>#<include ignore_missing="yes">/etc/fonts/conf.d</include>#' \
    -e "s#</fontconfig>#<cachedir>$work/fontconfig/cache</cachedir></fontconfig>#" \
    /etc/fonts/fonts.conf >"$work/fontconfig/fonts.conf"
export FONTCONFIG_FILE="$work/fontconfig/fonts.conf"
fc-cache

# One X server for the whole run.
xvfb_start "$work" || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }

# A session bus of our own, as every desktop has one: on X11 the first text given to a widget starts Qt's
# screen-reader bridge, which connects to it (without one it tries to launch one, which costs more). It
# and whatever it starts end with the run.
if command -v dbus-daemon >/dev/null && session_bus_start "$work" bus services; then
    bus=$BUS_PID
    export DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS
else
    session_bus_nowhere "$work"
fi

for platform in offscreen xcb; do
    echo "first paint, $platform: $runs pairs ..." >&2
    "$bin/lumenfold_launch" --platform "$platform" --runs "$runs" --warmup 3 \
        --ours "$bin/lumenfold_firstpaint" --bare "$bin/lumenfold_bare" --same "$bin/lumenfold_samecontent" \
        --log "$work/children.log" >>"$results" ||
        echo "some first-paint runs failed; see above" >&2
    echo "start-up pieces, $platform: $partsruns runs ..." >&2
    "$bin/lumenfold_launch" --platform "$platform" --runs "$partsruns" --warmup 2 \
        --parts "$bin/lumenfold_startparts" --log "$work/children.log" >>"$results" ||
        echo "some start-up piece runs failed; see above" >&2
    echo "readings, $platform: $cycles timed + $memcycles for memory ..." >&2
    mkdir -p "$work/$platform/runtime" "$work/$platform/config"
    chmod 700 "$work/$platform/runtime"
    XDG_RUNTIME_DIR="$work/$platform/runtime" XDG_CONFIG_HOME="$work/$platform/config" QT_QPA_PLATFORM=$platform \
        "$bin/lumenfold_readings" --cycles "$cycles" --memcycles "$memcycles" >>"$results" 2>>"$work/children.log" ||
        { echo "the reading bench failed:" >&2; tail -n 20 "$work/children.log" >&2; }
    echo "readings by access key, $platform: 200 ..." >&2
    rm -rf "$work/$platform/runtime"/* "$work/$platform/config"/*
    XDG_RUNTIME_DIR="$work/$platform/runtime" XDG_CONFIG_HOME="$work/$platform/config" QT_QPA_PLATFORM=$platform \
        "$bin/lumenfold_readings" --cycles 200 --memcycles 0 --access-keys 1 >>"$results" 2>>"$work/children.log" ||
        { echo "the access-key reading bench failed:" >&2; tail -n 20 "$work/children.log" >&2; }
done

# The same pieces on a later start, when the settings were written by an earlier one (offscreen).
echo "start-up pieces, offscreen, settings already written: $partsruns runs ..." >&2
mkdir -p "$work/kept-config"
"$bin/lumenfold_launch" --platform offscreen --runs "$partsruns" --warmup 1 --parts "$bin/lumenfold_startparts" \
    --config "$work/kept-config" --log "$work/children.log" |
    sed 's/platform=offscreen/platform=offscreen,later-start/' >>"$results" || true

# What was measured, and on what.
echo "source: $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)$(
    [ -n "$(git -C "$root" status --porcelain -- src 2>/dev/null)" ] && echo " with uncommitted changes in src/")"
echo "machine: $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end of the run"
echo

awk -v runs="$runs" '
function val(line, key,   n, i, kv) {
    n = split(line, f, " ")
    for (i = 1; i <= n; i++) { split(f[i], kv, "="); if (kv[1] == key) return kv[2] }
    return ""
}
function pname(p) { return p == "xcb" ? "Xvfb" : p }
function mib(k) { return sprintf("%.1f MiB", k / 1024) }
function verdict(ok) { return ok ? "met" : "MISSED" }
{ key = $1; if (val($0, "how") == "access-key") key = key "-KEY"; line[key, val($0, "platform")] = $0 }
END {
    fmt = "%-34s %-60s %-20s %s\n"
    printf fmt, "figure", "measured", "goal", ""
    printf fmt, "------", "--------", "----", ""
    for (i = 1; i <= 2; i++) {
        p = i == 1 ? "offscreen" : "xcb"; l = line["FIRSTPAINT", p]
        printf fmt, "first paint, " pname(p),
            sprintf("ours %.1f ms / bare %.1f ms = %.2f (IQR %.2f-%.2f, %s pairs)", val(l, "ours_ms"),
                    val(l, "bare_ms"), val(l, "ratio"), val(l, "ratio_p25"), val(l, "ratio_p75"), val(l, "pairs")),
            "ratio <= 1.15", verdict(val(l, "ratio") + 0 <= 1.15)
        l = line["SAMECONTENT", p]
        printf fmt, "first paint, same content, " pname(p),
            sprintf("ours %.1f ms / same %.1f ms = %.2f (IQR %.2f-%.2f, %s rounds)", val(l, "ours_ms"),
                    val(l, "bare_ms"), val(l, "ratio"), val(l, "ratio_p25"), val(l, "ratio_p75"), val(l, "pairs")),
            "ratio <= 1.05", verdict(val(l, "ratio") + 0 <= 1.05)
    }
    for (i = 1; i <= 2; i++) {
        p = i == 1 ? "offscreen" : "xcb"
        for (j = 1; j <= 2; j++) {
            k = j == 1 ? "READING" : "BACK"; l = line[k, p]
            printf fmt, (j == 1 ? "reading (click to painted), " : "back (click to painted), ") pname(p),
                sprintf("median %.2f ms, p95 %.2f ms, max %.2f ms (%s cycles; first %.1f ms)", val(l, "median_ms"),
                        val(l, "p95_ms"), val(l, "max_ms"), val(l, "cycles"), val(l, "first_ms")),
                "median < 3 ms", verdict(val(l, "median_ms") + 0 < 3)
        }
        l = line["READING-KEY", p]
        printf fmt, "reading by Alt+L, " pname(p),
            sprintf("median %.2f ms, p95 %.2f ms, max %.2f ms (%s cycles)", val(l, "median_ms"), val(l, "p95_ms"),
                    val(l, "max_ms"), val(l, "cycles")),
            "median < 3 ms", verdict(val(l, "median_ms") + 0 < 3)
        l = line["READING", p]
        printf fmt, "first reading of a process, " pname(p),
            sprintf("%.2f ms (decodes its two pictures)", val(l, "first_ms")),
            "< 16.7 ms (a frame)", verdict(val(l, "first_ms") + 0 < 16.7)
    }
    for (i = 1; i <= 2; i++) {
        p = i == 1 ? "offscreen" : "xcb"; l = line["HWM", p]
        printf fmt, "peak memory at first paint, " pname(p),
            sprintf("ours %s / bare %s = +%s (VmHWM, medians)", mib(val(l, "ours_kib")), mib(val(l, "bare_kib")),
                    mib(val(l, "extra_kib"))),
            "<= +8 MiB", verdict(val(l, "extra_kib") + 0 <= 8192)
    }
    for (i = 1; i <= 2; i++) {
        p = i == 1 ? "offscreen" : "xcb"; l = line["READY", p]; b = line["HWM", p]
        extra = val(l, "hwm_kib") - val(b, "bare_kib")
        printf fmt, "peak memory, ready to read, " pname(p),
            sprintf("ours %s / bare %s = +%s (VmHWM 0.5 s after first paint)", mib(val(l, "hwm_kib")),
                    mib(val(b, "bare_kib")), mib(extra)),
            "<= +8 MiB", verdict(extra <= 8192)
    }
    for (i = 1; i <= 2; i++) {
        p = i == 1 ? "offscreen" : "xcb"; l = line["GROWTH", p]; b = line["HWM", p]
        extra = val(l, "hwm_kib") - val(b, "bare_kib")
        printf fmt, "peak memory over the readings, " pname(p),
            sprintf("ours %s / bare %s = +%s (VmHWM after %s readings)", mib(val(l, "hwm_kib")),
                    mib(val(b, "bare_kib")), mib(extra), val(l, "cycles")),
            "<= +8 MiB", verdict(extra <= 8192)
        growth = val(l, "rss_after_kib") - val(l, "rss_100_kib")
        printf fmt, "memory growth, " pname(p),
            sprintf("VmRSS %+.1f MiB from reading 100 to %s (%s -> %s; %+.1f MiB over the first 100)",
                    growth / 1024, val(l, "cycles"), mib(val(l, "rss_100_kib")), mib(val(l, "rss_after_kib")),
                    (val(l, "rss_100_kib") - val(l, "rss_before_kib")) / 1024),
            "flat (< 1 MiB)", verdict(growth < 1024)
    }
}
' "$results" >"$work/table.txt"
cat "$work/table.txt"
echo "(first paint: spawn to painted to reaped, each run in fresh settings and runtime folders, i.e. a first"
echo " start; readings: click to the window painted; memory growth: from after the first reading)"
awk '$1 == "CURVE" || $1 == "TENTHS" { print "  " $0 }' "$results"
echo
echo "where the time to first paint goes (medians, ms; spawn = from spawning the process to the first line of main)"
printf "%-10s %-5s %10s %14s %18s %12s\n" platform who spawn QApplication "ready to painted" exit
awk '$1 == "PHASES" {
        split($0, f, " "); for (i in f) { split(f[i], kv, "="); v[kv[1]] = kv[2] }
        printf "%-10s %-5s %10s %14s %18s %12s\n", (v["platform"] == "xcb" ? "Xvfb" : v["platform"]), v["who"],
            v["to_main_ms"], v["qapplication_ms"], v["to_paint_ms"], v["exit_ms"]
    }' "$results"
echo
echo "start-up pieces in start-up order (medians over fresh processes, ms; VmRSS after the piece)"
awk '$1 == "PART" {
        split($0, f, " "); delete v; for (i in f) { split(f[i], kv, "="); v[kv[1]] = kv[2] }
        if (v["name"] ~ /kib/) next
        p = v["platform"] == "xcb" ? "Xvfb" : v["platform"]
        printf "%-10s %-28s %8s ms  (IQR %s-%s)  %s\n", p, v["name"], v["median_ms"], v["p25_ms"], v["p75_ms"],
            (v["rss_kib"] != "" ? sprintf("%.1f MiB", v["rss_kib"] / 1024) : "")
    }' "$results"

if [ "$profile" = 1 ]; then
    echo
    echo "callgrind, offscreen, up to the first paint (instructions, inclusive; wall time is not counted)"
    mkdir -p "$work/prof/runtime" "$work/prof/config"
    chmod 700 "$work/prof/runtime"
    for who in firstpaint samecontent bare; do
        out="$build/callgrind.$who.out"
        rm -f "$work/prof/runtime/"*
        XDG_RUNTIME_DIR="$work/prof/runtime" XDG_CONFIG_HOME="$work/prof/config" QT_QPA_PLATFORM=offscreen \
            valgrind --tool=callgrind --callgrind-out-file="$out" "$bin/lumenfold_$who" >/dev/null 2>"$work/callgrind.log"
        echo "-- lumenfold_$who (full profile: $out)"
        callgrind_annotate --inclusive=yes --threshold=100 --auto=no "$out" 2>/dev/null | grep -E \
            'PROGRAM TOTALS|_dl_start |QApplication::QApplication\(|Startup::StartApplication\(\) |frmMain::frmMain\(\) |ImageList::ImageList\(QString const&, int\) |ImageList::Load|QFontDatabasePrivate::findFont|QFontconfigDatabase::populateFontDatabase|FcConfigParseAndLoad|QFontDatabasePrivate::loadSingleEngine|fallbacksForFamily|QWidgetRepaintManager::sync\(QWidget|QFontEngineFT::loadGlyph\(|QLabel::heightForWidth|Assets::AppIcon|LinkCursor|Look::Apply|CheckUpdateReminder\(\) |PreviousInstance\(\) |Form::Show\(\) |QAccessible::updateAccessibility' |
            grep -v -E '/usr/include/|%\)  /' | sed -e 's/ \[[^]]*\]$//' | cut -c1-120 | head -30 || true
    done
    total() { callgrind_annotate "$build/callgrind.$1.out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'; }
    ours=$(total firstpaint) same=$(total samecontent)
    awk -v o="$ours" -v s="$same" 'BEGIN { printf "program against the same-content window: %d against %d instructions (%+.2f%%)\n", o, s, (o - s) * 100 / s }'
fi
