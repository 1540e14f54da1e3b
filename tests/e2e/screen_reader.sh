#!/usr/bin/env bash
# What a blind user hears: the program driven from the keyboard alone while Orca, the desktop's screen
# reader, runs on the same private session and accessibility buses. Orca's debug log is the transcript of
# what it speaks (its "SPEECH OUTPUT" lines); speech goes through speech-dispatcher and espeak-ng to
# libao's null driver, so no sound card is needed.
#
# Orca refuses to start while any other process named orca of the same user runs, and its --replace
# kills those: so it runs in a PID namespace of its own (with speech-dispatcher), where it sees no other
# Orca and from which nothing it starts outlives the scenario.
source "$(dirname "$0")/lib.sh"

requires_wm
missing=()
for tool in orca speech-dispatcher dbus-daemon unshare; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi2-core)
[[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] || missing+=(speech-dispatcher-espeak-ng)
if ((${#missing[@]})); then
    e2e_log "SKIP: missing ${missing[*]} (see scripts/packages.txt)"
    exit 77
fi
if ! unshare --pid --fork --mount-proc true 2>/dev/null; then
    e2e_log "SKIP: cannot make a PID namespace for Orca (needs root)"
    exit 77
fi
e2e_begin
start_session_bus

# The desktop's screen-reader switch: Qt turns its accessibility on when a screen reader is said to run.
dbus-send --session --type=method_call --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true ||
    fail "cannot switch the screen reader on"

# Speech: only the espeak-ng module (probing every module slows the start), into libao's null driver.
# espeak-ng gets its data without the hundred voice variants: speech-dispatcher reads the module's list
# of voices a byte at a time, and with every variant of every language that list alone takes seconds.
mkdir -p "$WORK/speech/espeak-ng-data/voices" "$WORK/orca" || fail "mkdir"
for entry in /usr/lib/*/espeak-ng-data/*; do
    [[ $(basename "$entry") == voices ]] || ln -s "$entry" "$WORK/speech/espeak-ng-data/" || fail "ln"
done
export ESPEAK_DATA_PATH=$WORK/speech
cat >"$WORK/speech/speechd.conf" <<'CONF'
LogLevel 1
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
printf 'default_driver=null\n' >"$HOME/.libao"
# Orca's customisations file runs at its start: the debug file is written line by line, so that the
# scenario can wait on what is said.
cat >"$WORK/orca/orca-customizations.py" <<'PY'
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
PY
TRANSCRIPT=$WORK/orca.log
: >"$TRANSCRIPT"
unshare --pid --fork --mount-proc --kill-child bash -c '
    speech-dispatcher --run-single --timeout 0 --config-dir "$1/speech" --log-dir "$1/speech" \
        >"$1/speech/out.log" 2>&1 &
    for ((i = 0; i < 100; i++)); do
        [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] && break
        sleep 0.1
    done
    exec orca --user-prefs "$1/orca" --debug-file "$2"' orca-session "$WORK" "$TRANSCRIPT" \
    >"$WORK/orca.out" 2>&1 &
E2E_PIDS+=($!)

# What Orca has said, one utterance a line, from line FROM of the transcript on. Orca logs each as
# SPEECH OUTPUT: '<text>' followed by the voice it used.
spoken() {
    sed -n "${1:-1},\$p" "$TRANSCRIPT" |
        sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}\(None\|{.*}\|\[.*\]\)\$/\1/p"
}
# mark: later waits look only at what is said from here on.
mark() { MARK=$(($(wc -l <"$TRANSCRIPT") + 1)); }
# hear REGEX WHAT: waits until Orca says something matching REGEX (since the mark).
hear() {
    heard() { spoken "$MARK" | grep -Eq -- "$1"; }
    wait_until heard "$1" || fail "$2: Orca never said /$1/; it said since the mark:
$(spoken "$MARK" | sed 's/^/    /')"
}
# never_heard REGEX WHAT: Orca said nothing matching REGEX since the mark.
never_heard() {
    ! spoken "$MARK" | grep -Eq -- "$1" || fail "$2: Orca said /$1/:
$(spoken "$MARK" | sed 's/^/    /')"
}
# count_heard REGEX: how many utterances since the mark match.
count_heard() { spoken "$MARK" | grep -Ec -- "$1"; }

MARK=1
TIMEOUT=90 hear '^Screen reader on\.$' "Orca's start"

# One step of the journey: what it does, and what is heard from then on.
step() {
    e2e_log "$*"
    mark
}
# Orca hears every key before the program does and answers within a fraction of a second; when it
# answers late, Qt hands the key on by itself, after the keys that followed it. So each key waits for
# what it brings, and Alt is held down until its combination has done its work.
# press KEY REGEX WHAT: presses one key and waits until Orca says REGEX.
press() {
    mark
    keys "$1"
    hear "$2" "$3"
}
# with_alt KEY REGEX WHAT: Alt+KEY, Alt held until Orca says REGEX.
with_alt() {
    mark
    xdo keydown alt || fail "xdotool keydown alt"
    hear '^left alt $' "Alt for $3"
    keys "$1"
    hear "$2" "$3"
    xdo keyup alt || fail "xdotool keyup alt"
}
# last_heard REGEX: the last utterance since the mark that matches.
last_heard() { spoken "$MARK" | grep -E -- "$1" | tail -n 1; }
# type_in TEXT LAST WHAT: types TEXT into the box with the keyboard; Orca echoes LAST, its last letter.
type_in() {
    mark
    xdo type --delay 60 "$1" || fail "xdotool type"
    hear "^$2 ?\$" "$3: the last letter typed"
}

step "start: the question window and its question box"
start_main --active
main=$MAIN
hear "^${TITLE//./\\.} frame\\.\$" "the question window on start"
hear '^Your question text\.$' "the question box on start"

step "a refused key: the message box with its icon and text"
press 1 '^Information Please Enter only Letters\.$' "the refused key's message"
hear '^OK push button\.$' "the message box's button"
press Return '^Your question text\.$' "back in the question box"

step "Alt+L: the reading, said when its window opens"
press q '^q $' "a letter typed"
with_alt l "^${TITLE//./\\.} frame\\.\$" "the reading window"
hear '^[A-Z][^.]+\. .{80,}' "the reading itself"
reading_said=$(last_heard '^[A-Z][^.]+\. .{80,}')
hear '^Back push button\.$' "the focus on Back"

step "Tab to the two pictures: each named and described by what it shows"
press Tab '^Exit push button\.$' "Exit"
press Tab '^.+ image\.$' "the crystal picture"
crystal=$(last_heard '^.+ image\.$')
crystal=${crystal% image.}
press Tab '^.+ image\.$' "the card picture"
card=$(last_heard '^.+ image\.$')
card=${card% image.}
[[ $card != "$crystal" ]] || fail "the second picture is not the card's: '$card'"
[[ $reading_said == "Tarot Card: $card. "* && $reading_said == *" Associated Crystal: $crystal. "* ]] ||
    fail "the reading said on opening is not card '$card' with crystal '$crystal', each by its caption: $reading_said"

step "Tab on to the two links, each said as a link, then Back"
press Tab '^Click here to visit .* link\.$' "the forum link"
press Tab '^Co-brand this software.* link\.$' "the co-branding link"

step "Enter on Back: the question window again"
press Tab '^Back push button\.$' "Back"
press Return '^Your question text\.$' "the question box after Back"

step "the reading from the File menu"
with_alt f '^Get My Lumenfold Reading\.$' "the File menu"
press Return '^[A-Z][^.]+\. .{80,}' "the reading from the menu"

step "Exit after a reading: the farewell window says its support message"
with_alt e 'regularly' "the farewell window on arrival"
hear '^Exit push button\.$' "the focus on Exit"
support=$(last_heard 'regularly')

step "flat review of the farewell window reads it line by line, word by word, character by character"
press KP_Subtract '^Entering flat review\.$' "flat review"
review_start=$MARK
# Line by line up from Exit (keypad 7) to the support message's first line: each label's lines as drawn.
for ((line = 0; line < 12; line++)); do
    spoken "$review_start" | grep -q -- "^${support:0:30}" && break
    press KP_Home '.' "the line above"
done
MARK=$review_start
hear "^${support:0:30}" "the support message's first line in flat review"
never_heard '^blank$' "flat review of the farewell window"
# The line's first word (keypad 5) and its second character (keypad 3) are the support message's.
press KP_Begin "^${support%% *} ?\$" "the first word of the support message"
press KP_Next "^${support:1:1}\$" "the second character of the support message"
press KP_Subtract '^Leaving flat review\.$' "leaving flat review"

step "the forum check box: Space ticks it, the page opens, its state is said once"
press Tab 'check box not checked\.$' "the check box"
mark
keys space
wait_urls 1
# What Orca says of the box comes after the page is on its way: the tick, said as a tick and once, then,
# once it has been said, the box taken back. The next step starts after both.
hear 'not checked$' "the check box cleared again"
states=$(spoken "$MARK" | sed -n 's/^.*not checked$/not checked/p;t;s/^.*checked$/checked/p' | paste -sd '|')
check_eq "$states" "checked|not checked" "the check box's states as said after Space"
press Tab '^ZK Lumenfold image\.$' "the icon"

step "Tab through the form: each box by its name"
press Tab '^Your name text\.$' "the name box"
press Tab '^Refer A Friend Now push button\.$' "the refer button"
press Tab "^Your e-mail address text\.$" "the e-mail box"
press Tab "^Friend's e-mail address text\.$" "the friend's e-mail box"
press Tab "^Friend's name text\.$" "the friend's name box"
press Tab '^Message to your friend text\.$' "the hidden message box"

step "the catalogue link after the window's own stops: said as a link, opened by Enter"
press Tab 'Click Here To Visit Orrisel Softwares.* link' "the catalogue link"
keys Return
wait_urls 2

step "a one-line box is said whole, with its last character"
press Tab '^Exit push button\.$' "round to Exit"
for ((stop = 0; stop < 4; stop++)); do
    press Tab '.' "the next stop"
done
press Tab "^Your e-mail address text\.$" "the e-mail box"
mark
xdo type --delay 60 'me@ex.org' || fail "xdotool type"
hear '^g ?$' "the last letter typed"
press Tab "^Friend's e-mail address text" "the friend's e-mail box"
press shift+Tab 'me@ex\.org' "the e-mail box again, whole"
never_heard 'me@ex\.or$|me@ex\.or[^g]' "the e-mail box again"

step "Refer A Friend Now with a friend's address left out: the message once, then the box at fault"
with_alt n '^Stop Please Enter Proper Email Address\.$' "the referral check"
press Return "^Friend's e-mail address text" "back in the box at fault"
never_heard 'Please Enter Proper Email Address' "back from the message (said again)"
never_heard 'regularly' "back from the message"

step "the form filled in: every one-line box said whole when the keyboard comes back to it"
press shift+Tab "^Your e-mail address text" "back to the e-mail box"
press shift+Tab '^Refer A Friend Now push button' "back to the refer button"
press shift+Tab '^Your name text' "back to the name box"
type_in Al l "the name box"
press Tab '^Refer A Friend Now push button' "the refer button"
press Tab "^Your e-mail address text" "the e-mail box"
press Tab "^Friend's e-mail address text" "the friend's e-mail box"
type_in fr@ex.org g "the friend's e-mail box"
press Tab "^Friend's name text" "the friend's name box"
type_in Bo o "the friend's name box"
press shift+Tab '^fr@ex\.org\.$' "the friend's e-mail box again, whole"
press shift+Tab "^Your e-mail address text" "the e-mail box again"
press shift+Tab '^Refer A Friend Now push button' "the refer button again"
press shift+Tab '^Al\.$' "the name box again, whole"
for box in "Refer A Friend Now push button" "Your e-mail address text" "Friend's e-mail address text"; do
    press Tab "^$box" "round to the friend's name box"
done
press Tab '^Bo\.$' "the friend's name box again, whole"

step "a referral sent: confirmed in words"
with_alt n '^(notification )?Referral opened in your web browser\.$' "the referral's confirmation"
wait_urls 3
check_eq "$(count_heard 'Referral opened')" 1 "the confirmations said"

step "Exit ends the program"
mark
xdo keydown alt || fail "xdotool keydown alt"
hear '^left alt $' "Alt for Exit"
keys x
wait_exit "$APP_PID"
xdo keyup alt || fail "xdotool keyup alt"
check_eq "$STATUS" 0 "exit status"
e2e_log "passed"
