#!/usr/bin/env bash
# On a Wayland desktop scaled to twice the size (sway, headless, with Xwayland), the program chooses
# Wayland by itself, and a reading made from the keyboard alone shows its card as the 2x drawing, pixel
# for pixel: not the 1x drawing enlarged by the compositor, as an X11 program there would be.
# sway refuses to run as root, so the compositor, its tools and the program run as the unprivileged
# user "nobody" in folders of the scenario's own.
source "$(dirname "$0")/lib.sh"
missing=()
for tool in sway swaymsg wtype grim setpriv compare; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    e2e_log "SKIP: missing ${missing[*]} (see scripts/packages.txt)"
    exit 77
fi
id nobody >/dev/null 2>&1 || { e2e_log "SKIP: no user nobody to run sway as"; exit 77; }
cards=$(cd "$(dirname "$0")/../../src/assets/cards" && pwd)
e2e_begin

# The scenario's folder is the only way in to the compositor's, which belongs to nobody.
chmod 0711 "$WORK" || fail "chmod"
desk=$WORK/desk
mkdir -m 0700 "$desk" "$desk/home" "$desk/config" && chown -R nobody: "$desk" || fail "cannot make nobody's folders"
# Run as nobody, with Qt's platform left to the program.
nobody=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups
    env -u QT_QPA_PLATFORM HOME="$desk/home" XDG_CONFIG_HOME="$desk/config" XDG_RUNTIME_DIR="$desk")
"${nobody[@]}" test -x "$LUMENFOLD" || { e2e_log "SKIP: nobody cannot run $LUMENFOLD"; exit 77; }

cat >"$WORK/sway.conf" <<'CONF'
output HEADLESS-1 resolution 2048x1536 scale 2
xwayland enable
CONF
chmod 0644 "$WORK/sway.conf"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${nobody[@]}" sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
SWAY_PID=$!
E2E_PIDS+=("$SWAY_PID")
sway_up() {
    SWAYSOCK=$(compgen -G "$desk/sway-ipc.*.sock" | head -1)
    WAYLAND=$(cd "$desk" && compgen -G 'wayland-[0-9]' | head -1)
    [[ -n $SWAYSOCK && -n $WAYLAND ]]
}
wait_until sway_up || fail "sway did not start: $(cat "$WORK/sway.log")"
desk_env=("${nobody[@]}" SWAYSOCK="$SWAYSOCK" WAYLAND_DISPLAY="$WAYLAND")
on_desk() { "${desk_env[@]}" "$@"; }
# The display Xwayland serves, as sway gives it to the programs it starts.
on_desk swaymsg exec "echo \$DISPLAY >$desk/display" >/dev/null || fail "swaymsg exec"
xwayland_named() { read -r XWAYLAND 2>/dev/null <"$desk/display" && [[ -n $XWAYLAND ]]; }
wait_until xwayland_named || fail "sway started no Xwayland: $(cat "$WORK/sway.log")"

# The program as a Wayland session starts it: both displays named, the platform left to the program.
"${desk_env[@]}" DISPLAY="$XWAYLAND" XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "$LUMENFOLD" \
    >>"$WORK/app.log" 2>&1 &
APP_PID=$!
E2E_PIDS+=("$APP_PID")

# view WIDTH: the logical origin "x y" of the program's window of that width, if sway shows one.
view() {
    on_desk swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("pid") and node["window_rect"]["width"] == int(sys.argv[1]):
        print(node["rect"]["x"] + node["window_rect"]["x"], node["rect"]["y"] + node["window_rect"]["y"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}
question_shown() { [[ -n $(view 547) ]]; }
wait_until question_shown || fail "no question window on the scaled desktop: $(tail -5 "$WORK/app.log")"
grep -q 'xdg_wm_base' "$WORK/app.log" || fail "the program did not run on Wayland"

# A question, Tab to the button and Space, in one keyboard: each run of wtype is a new keyboard, and a
# key pressed and let go at once on a keyboard just arrived is lost.
on_desk wtype "WILL IT RAIN" -s 300 -P Tab -s 100 -p Tab -s 300 -P space -s 100 -p space -s 300 ||
    fail "wtype"
reading_shown() { READING=$(view 777) && [[ -n $READING ]]; }
wait_until reading_shown || fail "no reading window after the question"

# The card: its picture's left edge sits 233 logical pixels into the window, its top 81 below the menu
# bar, whose height depends on the font; the search runs over the rows a menu bar may take.
read -r x y <<<"$READING"
on_desk grim "$desk/screen.png" || fail "grim"
convert "$desk/screen.png" -crop "284x580+$((2 * (x + 233)))+$((2 * (y + 81)))" +repage "$WORK/card-area.png" ||
    fail "cannot cut the card's area from the screenshot"
found=
for card in "$cards"/*@2x.jpg; do
    if compare -metric AE -subimage-search "$WORK/card-area.png" "$card" null: 2>&1 | grep -q '^0 @'; then
        found=$card
        break
    fi
done
[[ -n $found ]] || fail "the reading window's card is not a 2x drawing pixel for pixel (area: $WORK/card-area.png)"
e2e_log "card $(basename "$found") drawn pixel for pixel at 2x"
kill_app "$APP_PID"
# sway ended as a user ends it: killed, it would leave its Xwayland display's lock and socket in /tmp.
on_desk swaymsg exit >/dev/null 2>&1
wait_exit "$SWAY_PID"
[[ ! -e /tmp/.X${XWAYLAND#:}-lock ]] || fail "sway left the lock of display $XWAYLAND"
e2e_log "passed"
