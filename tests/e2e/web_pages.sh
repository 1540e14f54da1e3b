#!/usr/bin/env bash
# Addresses handed to the desktop's launcher: Help > Online Help, and the refer-a-friend form of the
# farewell window filled with values full of URL delimiters and letters beyond ASCII.
source "$(dirname "$0")/lib.sh"
e2e_begin

name='Zoë Ñandú & co=1 #2 %41+b'
email='a&b@x.example'
friend='Łukasz Öz 50% ?x=y;z/ł'
friend_email='c+d=e#f@y.example'
add_keys "$name$friend"

start_main
main=$MAIN
menu "$APP_PID" alt+h o
wait_urls 1
check_eq "$(sed -n 1p "$URL_LOG")" https://www.zklumenfold.example/zk-free-lumenfold-help.html "online help"

menu "$APP_PID" alt+f x
wait_gone "$main"
wait_window "$APP_PID" "$TITLE_MAIN"
farewell=$WIN
[[ $farewell != "$main" ]] || fail "no farewell window"

focus "$farewell"
refer_a_friend "$name" "$email" "$friend" "$friend_email"
wait_urls 2
url=$(sed -n 2p "$URL_LOG")

check_eq "${url%%\?*}" https://www.orrisel.example/zkor-refer-a-friend.php "referral page"
IFS='&' read -r -a params <<<"${url#*\?}"
check_eq "${#params[@]}" 6 "number of parameters in $url"
expected=("$name" "$email" "Your Message" "$friend" "$friend_email")
for i in 0 1 2 3 4; do
    key=${params[i]%%=*}
    raw=${params[i]#*=}
    check_eq "$key" "taf$((i + 1))" "parameter $((i + 1)) of $url"
    # Only unreserved characters and %XX: a raw "+" would read as a space, raw non-ASCII may not survive.
    [[ $raw =~ ^([A-Za-z0-9._~-]|%[0-9A-Fa-f]{2})*$ ]] || fail "taf$((i + 1)) is not fully percent-encoded: $raw"
    percent_decode "$raw"
    if ((i == 2)); then
        # The hidden message box still holds its text and line break.
        [[ $DECODED == "Your Message"$'\r\n' ]] ||
            fail "taf3: got '$raw', expected Your Message and a line break"
    else
        check_eq "$DECODED" "${expected[i]}" "taf$((i + 1)) ($raw) decoded"
    fi
done
check_eq "${params[5]}" taf6=https://www.zklumenfold.example/ "last parameter"
check_eq "$(url_count)" 2 "addresses opened"
e2e_log "passed"
