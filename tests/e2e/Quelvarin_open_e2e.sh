#!/usr/bin/env bash
# Quelvarin started with a saved tesseract shows it completed on the base line editor, and
# SAVE through the GTK dialog writes the same bytes. OPEN through the GTK Open dialog on a
# damaged file shows why on the screen and changes nothing: after the click that closes the
# message, SAVE still writes the same bytes.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
bin=$1
e2e_init
saved="$E2E_DIR/tesseractdrop.txt"
"$bin/quelvarin_first_offered" "$saved" >/dev/null || e2e_fail "helper: no file"
broken="$E2E_DIR/broken.txt"
sed '12s/.*/4.  A0 B0 C0 D128 \r/' "$saved" >"$broken"

# The frame's text log ("x y text" lines) that e2e_init names.
E2E_TEXTS=$MAGIC_ARRAYS_TEXT_LOG
e2e_start_app "$bin/Quelvarin" "$saved"
wid=$(e2e_wait_window '^Quelvarin$') || exit 1
e2e_wait_text '299 600 MAGIC TESSERACT COMPLETED'
for line in '746 87 SAVE' '683 87 OPEN'; do
  e2e_text_shown "$line" || e2e_fail "the screen does not show '$line'"
done

save_and_compare() {  # name
  local out="$E2E_DIR/$1" dlg
  e2e_click_canvas "$wid" 746 94 nowait
  dlg=$(e2e_wait_window '^Save Tesseract$') || exit 1
  e2e_gtk_save "$dlg" "$out"
  e2e_wait_file "$out"
  e2e_poll "cmp -s '$out' '$saved'" 3 || e2e_fail "$1 differs from the file opened: $(cmp "$out" "$saved")"
}
save_and_compare resaved.txt

e2e_click_canvas "$wid" 683 94 nowait
dlg=$(e2e_wait_window '^Open Tesseract$') || exit 1
e2e_gtk_open "$dlg" "$broken"
e2e_wait_text 'broken.txt: line 12: unknown code D128'
e2e_click_canvas "$wid" 300 300
e2e_wait_text_gone 'unknown code D128'
e2e_text_shown '299 600 MAGIC TESSERACT COMPLETED' || e2e_fail "the screen changed"
save_and_compare resaved-after-broken.txt

e2e_key "$wid" Escape
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "Quelvarin open end-to-end: passed"
