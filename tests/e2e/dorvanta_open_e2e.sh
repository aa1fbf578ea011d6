#!/usr/bin/env bash
# dorvanta started with a saved cube shows it finished, and Save through the GTK dialog
# writes the same bytes. Open through the GTK Open dialog on a damaged file shows why on
# the screen and changes nothing: after the click that closes the message, Save still
# writes the same bytes.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
bin=$1
e2e_init
saved="$E2E_DIR/cubedrop.txt"
"$bin/dorvanta_expected_file" transformations "$saved" || e2e_fail "helper: no file"
broken="$E2E_DIR/broken.txt"
sed '12s/.*/4.  C9A0B1\r/' "$saved" >"$broken"

# The frame's text log ("x y text" lines), under either name the programs read it from.
E2E_TEXTS="${MAGIC_ARRAYS_TEXT_LOG:-$E2E_DIR/texts.txt}"
export MAGIC_ARRAYS_TEXT_LOG="$E2E_TEXTS" DORVANTA_TEXT_LOG="$E2E_TEXTS"
e2e_start_app "$bin/dorvanta" "$saved"
wid=$(e2e_wait_window '^dorvanta$') || exit 1
# The Base Line Editor with the saved zero position (4, 8, 8 counted from 1) and Save.
e2e_wait_text '360 620 BASE CUBE CONFORMATION'
for line in '650 580 4' '650 560 8' '650 540 8' '80 610 Save' '28 610 Open'; do
  e2e_text_shown "$line" || e2e_fail "the screen does not show '$line'"
done

save_and_compare() {  # name
  local out="$E2E_DIR/$1"
  e2e_click_canvas "$wid" 80 614 nowait
  local dlg
  dlg=$(e2e_wait_window '^Save Cube$') || exit 1
  e2e_gtk_save "$dlg" "$out"
  e2e_wait_file "$out"
  e2e_poll "cmp -s '$out' '$saved'" 3 || e2e_fail "$1 differs from the file opened: $(cmp "$out" "$saved")"
}
save_and_compare resaved.txt

e2e_click_canvas "$wid" 28 614 nowait
dlg=$(e2e_wait_window '^Open Cube$') || exit 1
e2e_gtk_open "$dlg" "$broken"
e2e_wait_text 'broken.txt: line 12: unknown code C9'
e2e_click_canvas "$wid" 600 300
e2e_wait_text_gone 'unknown code C9'
e2e_text_shown '360 620 BASE CUBE CONFORMATION' || e2e_fail "the screen changed"
save_and_compare resaved-after-broken.txt

e2e_key "$wid" Escape
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "dorvanta open end-to-end: passed"
