#!/usr/bin/env bash
# Starts the program under Xvfb and walks each window with Tab alone, writing a PNG of the window at
# every focus stop into docs/focus/ (<window>-<stop>.png), and the list of the stops in order
# (docs/focus/README.md): what a keyboard user sees at each stop. The program's clock stands still
# (tools/lib/shots.sh), so each run makes the same pictures.
#
# The stops are listed below in the order Tab takes them; the walk checks the list against the program:
# each stop must look different from the window's first one, and one more Tab must bring the first
# back. A list that no longer matches stops the script.
set -euo pipefail
source "$(dirname "$0")/lib/shots.sh"
out="$root/docs/focus"
mkdir -p "$out"
shots_begin focus

# Each window's stops, "control: what it is", from the one the window opens with.
question_stops=(
    "txtName: the question box"
    "cmdCalculate: the reading button"
    "Label14: the forum link at the top"
    "lblFullBrand: the offer in front, as the start-up draw chose it at the pictures' moment (the other, lblCobrand, lies behind it)"
)
reading_stops=(
    "cmdBack: Back"
    "cmdExit: Exit"
    "picGems: the crystal's picture"
    "picTC: the card's picture"
    "Label14: the forum link at the top"
    "lblCobrand: the co-branding offer"
)
about_stops=(
    "cmdOK: OK"
    "picIcon: the program's icon"
    "lblHomePage: the link to the maker's home page"
    "lblCobrand: the full-branding details link"
)
farewell_stops=(
    "cmdClose: Exit"
    "Check1: the forum check box"
    "Picture1: the program's icon"
    "txtName: your name"
    "cmdSubmit: Refer A Friend Now"
    "txtEmail: your e-mail"
    "txtFriendEmail: your friend's e-mail"
    "txtFriendName: your friend's name"
    "txtMessage: the message, below the frame's edge: reached by Tab, never seen"
    "lblGoToHome: the link to the maker's software"
)

# How many pixels two pictures of one window differ in.
differ() { compare -metric AE "$1" "$2" null: 2>&1 >/dev/null | awk '{ printf "%d", $1 }'; }
# A blinking text cursor changes a few pixels; a focus mark moved to another control changes many more.
SAME=40
index=("# Focus stops" ""
    "What a keyboard user sees at each Tab stop of the four windows, from the stop a window opens with;"
    "the links take Tab after the window's own stops. Made by \`tools/focus-shots.sh\`.")
# walk WINDOW NAME STOPS...: a picture at the stop the window opens with, then one after each Tab; one
# more Tab must bring the first stop back.
walk() {
    local id=$1 name=$2 number file first back
    shift 2
    index+=("" "## $name" "" "| stop | control | picture |" "| --- | --- | --- |")
    for ((number = 1; number <= $#; number++)); do
        ((number == 1)) || xdotool key Tab
        file=$(printf '%s-%02d.png' "$name" "$number")
        shot "$id" "$out/$file" >/dev/null
        if ((number == 1)); then
            first=$out/$file
        elif (($(differ "$first" "$out/$file") <= SAME)); then
            echo "$name: stop $number looks like stop 1: the list of stops no longer matches" >&2
            exit 1
        fi
        local stop=${!number}
        index+=("| $number | \`${stop%%:*}\`:${stop#*:} | [$file]($file) |")
    done
    xdotool key Tab
    back=$work/back.png
    shot "$id" "$back" >/dev/null
    if (($(differ "$first" "$back") > SAME)); then
        echo "$name: Tab after stop $# did not come back to stop 1: the list of stops no longer matches" >&2
        exit 1
    fi
    echo "$name: $# stops" >&2
}

frozen "$build/lumenfold" &
pids+=($!)
main=$(window "$title")
focus "$main"
xdotool type --delay 20 "will i find my way"
walk "$main" question "${question_stops[@]}"

xdotool key alt+l
gone "$main"
reading=$(window "$title")
focus "$reading"
walk "$reading" reading "${reading_stops[@]}"

xdotool key alt+h a
about=$(window "$title" "$reading")
focus "$about"
walk "$about" about "${about_stops[@]}"
xdotool key Escape
gone "$about"

focus "$reading"
xdotool key alt+e
gone "$reading"
farewell=$(window "$title")
focus "$farewell"
walk "$farewell" farewell "${farewell_stops[@]}"

printf '%s\n' "${index[@]}" >"$out/README.md"
echo "$out/README.md"
