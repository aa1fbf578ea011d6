#!/usr/bin/env bash
# The GTK Save dialog as a person uses it: new file, replace through GTK's own
# question, a name without extension (".txt" added, the program's own question),
# a click into the window while the dialog is open (dropped), cancel, quit.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
e2e_init
e2e_start_app "$1/save_harness"
wid=$(e2e_wait_window '^save harness$') || exit 1
e2e_wait_colour "$wid" '#395973'
out="$E2E_DIR/results.txt"
title='^Save Harness Results$'

# 1. A new file, bytes exactly as written.
e2e_click_canvas "$wid" 512 320
dlg=$(e2e_wait_window "$title") || exit 1
e2e_gtk_save "$dlg" "$out"
e2e_wait_log '^SAVED 1$'
[ "$(od -An -c "$out" | tr -s ' ')" = "$(printf 'save 1\r\nsecond line\r\n' | od -An -c | tr -s ' ')" ] \
  || e2e_fail "saved bytes differ: $(od -c "$out")"

# 2. The same name again: GTK asks, Replace.
sig=$(e2e_file_sig "$out")
e2e_click_canvas "$wid" 512 320
dlg=$(e2e_wait_window "$title") || exit 1
e2e_gtk_save "$dlg" "$out" replace
e2e_wait_log '^SAVED 2$'
e2e_wait_file "$out" "$sig"
grep -q '^save 2' "$out" || e2e_fail "file not replaced"

# 3. Without the extension: ".txt" is added and the program asks before replacing.
e2e_click_canvas "$wid" 512 320
dlg=$(e2e_wait_window "$title") || exit 1
e2e_gtk_save "$dlg" "${out%.txt}" replace
e2e_wait_log '^SAVED 3$'
grep -q '^save 3' "$out" || e2e_fail "extended name not replaced"
[ -e "${out%.txt}" ] && e2e_fail "file without extension written"

# 4. A click into the window while the dialog is open is not acted on later; cancel writes nothing.
sig=$(e2e_file_sig "$out")
e2e_click_canvas "$wid" 512 320
dlg=$(e2e_wait_window "$title") || exit 1
xdotool mousemove --window "$wid" 1000 600 click --window "$wid" 1
sleep 0.3
e2e_key "$dlg" Escape
e2e_wait_log '^CANCELLED 4$'
sleep 1
grep -c '^CLICK' "$E2E_DIR/app.out" | grep -qx 4 || e2e_fail "a click given during the dialog was replayed: $(cat "$E2E_DIR/app.out")"
[ "$(e2e_file_sig "$out")" = "$sig" ] || e2e_fail "cancel changed the file"

# 5. Escape quits with status 0.
e2e_key "$wid" Escape
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "save dialog end-to-end: passed"
