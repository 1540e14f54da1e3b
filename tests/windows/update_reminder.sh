#!/usr/bin/env bash
# The update reminder 20 days on: with the stored date 20 days back (scrambled in the registry as the
# program stores it), the start asks about an update; Yes opens the download page in the browser and
# records today.
source "$(dirname "$0")/lib.sh"
w_begin

key=$(scramble Duration)
reg_quiet add "$SETTINGS_KEY\\Settings" /v "$key" /t REG_SZ /d "$(scramble "$(date -d '20 days ago' +%F)")" /f ||
    fail "cannot store the date"
check_eq "$(stored_setting)" "\"$key\"=\"$(scramble "$(date -d '20 days ago' +%F)")\"" "date stored 20 days back"

start_app
wait_window "$TITLE_BOX"
box=$WIN
text=$(message_text "$box")
[[ $text == "There maybe an update to this software available"*"Do you want to check for an update?" ]] ||
    fail "reminder text: $text"
# Yes is the default button.
keys Return
wait_gone "$box"
wait_window "$TITLE_MAIN"

has_url() { [[ -s $URL_LOG ]]; }
wait_until has_url || fail "no page reached the browser"
check_eq "$(cat "$URL_LOG")" https://www.zklumenfold.example/download-zk-free-lumenfold.html "page opened"
check_eq "$(stored_setting)" "\"$key\"=\"$(scramble "$(date +%F)")\"" "date stored after the reminder"
w_log "passed"
