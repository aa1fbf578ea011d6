#!/usr/bin/env bash
# Sorimath started with a saved hypercube shows it verified on the checker screen, and
# SAVE through the GTK dialog writes the same bytes. OPEN through the GTK Open dialog on a
# damaged file shows why on the screen and changes nothing: after the click that closes the
# message, SAVE still writes the same bytes.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
bin=$1
e2e_init
table="B1 A0 E7114 D106 C7/A0 E20345 D66 B1 C4/C7 B1 D17 A0 E4835/A0 C5 B1 D35 E25439"
table+="/B0 C6 D56 A0 E3075/B0 D69 A0 E18684 C1/D72 B0 C1 E29123 A0/A0 C1 B0 E20041 D123"
table+="/D79 A0 B0 E19553 C3/E14360 B1 A0 C2 D102/D104 A0 C0 E15117 B1/B1 C7 D104 A0 E29443"
table+="/A0 B1 C0 E24637 D15/B0 C0 D101 A0 E19631/B0 C4 D20 E20753 A0/B1 C4 D91 A0 E1877"
table+="/A0 B0 C5 D35 E18354/B0 C0 D80 A0 E23377/C7 B1 D45 A0 E28999/C7 B1 D72 A0 E27847"
table+="/B1 A0 D107 E26076 C4/A0 E16502 D79 B1 C4/B0 C2 D94 E20753 A0/C7 B1 D24 A0 E21761"
table+="/B0 C6 D13 A0 E30962"
saved="$E2E_DIR/hypercubedrop.txt"
"$bin/sorimath_expected" file "$table" "$saved" || e2e_fail "helper: no file"
broken="$E2E_DIR/broken.txt"
sed '40s/.*/3.  C7 B1 D17 A0 D5 \r/' "$saved" >"$broken"

# The frame's text log ("x y text" lines), which e2e_init has the program write.
E2E_TEXTS="$MAGIC_ARRAYS_TEXT_LOG"
e2e_start_app "$bin/Sorimath" "$saved"
wid=$(e2e_wait_window '^Sorimath$') || exit 1
e2e_wait_text '512 610 5-D HYPERCUBE COMPLETED'
for line in '512 50 SAVE' '587 50 OPEN' '111 561 B1'; do
  e2e_text_shown "$line" || e2e_fail "the screen does not show '$line'"
done

save_and_compare() {  # name
  local out="$E2E_DIR/$1" dlg
  e2e_click_canvas "$wid" 512 57 nowait
  dlg=$(e2e_wait_window '^Save Hypercube$') || exit 1
  e2e_gtk_save "$dlg" "$out"
  e2e_wait_file "$out"
  e2e_poll "cmp -s '$out' '$saved'" 3 || e2e_fail "$1 differs from the file opened: $(cmp "$out" "$saved")"
}
save_and_compare resaved.txt

e2e_click_canvas "$wid" 587 57 nowait
dlg=$(e2e_wait_window '^Open Hypercube$') || exit 1
e2e_gtk_open "$dlg" "$broken"
e2e_wait_text 'broken.txt: line 40: row 3 needs one base line of each letter'
e2e_click_canvas "$wid" 600 300
e2e_wait_text_gone 'row 3 needs one base line'
e2e_text_shown '512 610 5-D HYPERCUBE COMPLETED' || e2e_fail "the screen changed"
save_and_compare resaved-after-broken.txt

e2e_key "$wid" Escape
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "Sorimath open end-to-end: passed"
