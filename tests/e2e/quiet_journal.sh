#!/usr/bin/env bash
# What desktops keep in the user's journal (the program's error output) never holds a typed name or
# e-mail address: the refer-a-friend form is sent with no browser on the machine, with a launcher that
# prints what it is given, and with a launcher that cannot start. Also who the program says it is: its
# window class is the one the installed desktop entry names.
source "$(dirname "$0")/lib.sh"
e2e_begin

desktop_entry=$(dirname "$0")/../../packaging/example.orrisel.Lumenfold.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n $wm_class ]] || fail "no StartupWMClass in $desktop_entry"

name='Quentinsecret'
email='quentin.private@mail.example'
friend='Fridasecret'
friend_email='frida.private@mail.example'
add_keys "$name$email$friend$friend_email"

mkdir -p "$WORK/nobrowser" "$WORK/printing" "$WORK/broken"
# Prints the address on both outputs, as some launchers and browsers do, then leaves a mark that it
# has printed.
cat >"$WORK/printing/xdg-open" <<SH
#!/bin/sh
echo "opening \$1"
echo "xdg-open: no method available for opening '\$1'" >&2
: >"$WORK/printed"
SH
# Found and executable, but it cannot start: its interpreter does not exist.
printf '#!/nonexistent/interpreter\n' >"$WORK/broken/xdg-open"
chmod 0755 "$WORK/printing/xdg-open" "$WORK/broken/xdg-open"

for launcher in nobrowser printing broken; do
    : >"$WORK/app.log"
    # Only the launcher folder on PATH: no xdg-open, and none of the browsers Qt looks for.
    start_main PATH="$WORK/$launcher"
    main=$MAIN
    if [[ $launcher == nobrowser ]]; then
        class=$(xprop -id "$main" WM_CLASS)
        check_eq "$class" "WM_CLASS(STRING) = \"lumenfold\", \"$wm_class\"" "window class"
    fi
    menu "$APP_PID" alt+f x
    wait_gone "$main"
    wait_window "$APP_PID" "$TITLE_MAIN"
    farewell=$WIN
    focus "$farewell"
    refer_a_friend "$name" "$email" "$friend" "$friend_email"
    # The program has handled the form (a ping answered), and the launcher, if one runs, has printed;
    # then the program is ended by its own Exit.
    wait_ping "$farewell" "the farewell window after the form ($launcher launcher)"
    if [[ $launcher == printing ]]; then
        printed() { [[ -e $WORK/printed ]]; }
        wait_until printed || fail "the printing launcher did not run"
    fi
    focus "$farewell"
    keys alt+x
    wait_exit "$APP_PID"
    check_eq "$STATUS" 0 "exit status ($launcher)"
    for secret in "$name" "$email" "$friend" "$friend_email" quentin frida taf1; do
        if grep -qiF -- "$secret" "$WORK/app.log"; then
            fail "the program's output holds '$secret' ($launcher launcher)"
        fi
    done
    e2e_log "$launcher: $(wc -l <"$WORK/app.log") line(s) of output, nothing typed in them"
    [[ -z ${LUMENFOLD_E2E_VERBOSE:-} ]] || sed "s/^/  /" "$WORK/app.log" >&2
done
e2e_log "passed"
