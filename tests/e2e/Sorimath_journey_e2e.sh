#!/usr/bin/env bash
# Sorimath as a person uses it: type the base-line table cell by cell, let SCAN
# D'S list the D lines that fit the last row and check that each listed line,
# typed in, verifies; finish the table, VERIFY opens the checker screen, SAVE
# through the GTK dialog writes exactly the expected file, EXIT quits.
# With SORIMATH_SHOTS set to a folder, the screenshots of both screens are
# copied there (sorimath-edit.png, sorimath-checker.png).
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
bin=$1
e2e_init
E2E_TEXTS="$MAGIC_ARRAYS_TEXT_LOG"  # the frame's text log, which e2e_init has the program write

# A verified table of 25 rows; row 22 (index 21) holds D79 in column 2.
rows=(
  "B1 A0 E7114 D106 C7" "A0 E20345 D66 B1 C4" "C7 B1 D17 A0 E4835" "A0 C5 B1 D35 E25439"
  "B0 C6 D56 A0 E3075" "B0 D69 A0 E18684 C1" "D72 B0 C1 E29123 A0" "A0 C1 B0 E20041 D123"
  "D79 A0 B0 E19553 C3" "E14360 B1 A0 C2 D102" "D104 A0 C0 E15117 B1" "B1 C7 D104 A0 E29443"
  "A0 B1 C0 E24637 D15" "B0 C0 D101 A0 E19631" "B0 C4 D20 E20753 A0" "B1 C4 D91 A0 E1877"
  "A0 B0 C5 D35 E18354" "B0 C0 D80 A0 E23377" "C7 B1 D45 A0 E28999" "C7 B1 D72 A0 E27847"
  "B1 A0 D107 E26076 C4" "A0 E16502 D79 B1 C4" "B0 C2 D94 E20753 A0" "C7 B1 D24 A0 E21761"
  "B0 C6 D13 A0 E30962")
table_of() {  # first N rows joined as the helper reads them
  local IFS=/
  echo "${rows[*]:0:$1}"
}
scan_row=21 scan_column=2

# Canvas (y upwards) to window pixels, and signatures of screen regions.
shot() { import -window "$wid" "$1"; }
region() {  # png left top width height (window pixels) -> checksum of its pixels
  convert-im6.q16 "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
table_cell() { region "$1" $((87 + 50 * $3)) $((66 + 20 * $2)) 48 18; }      # png row column
list_cell() { region "$1" $((719 + 50 * ($2 % 5))) $((66 + 20 * ($2 / 5))) 48 18; }  # png entry
verify_area() { region "$1" 380 120 264 30; }
dscan_area() { region "$1" 380 215 264 30; }
pixel_at() {  # png x y (canvas) -> colour
  convert-im6.q16 "$1" -crop "1x1+$2+$((640 - $3))" +repage -depth 8 txt:- | awk 'NR==2{print $3}'
}
away() { e2e_move_canvas "$wid" 640 150; }

# Points at each cell and types its text, as a person would. Each key reaches the
# cell the mouse was over when it was typed; the frame that shows the last text
# typed shows the row done.
point_cell() {  # row column
  e2e_move_canvas "$wid" $((111 + 50 * $2)) $((565 - 20 * $1))
}
cell_shows() {  # row column text: wait for the frame to show it in the cell
  e2e_wait_text "$((111 + 50 * $2)) $((561 - 20 * $1)) $3"
}
type_cells() {  # row first-column texts...
  local row=$1 column=$2 last=""
  shift 2
  for text in "$@"; do
    if [ "$text" != - ]; then
      point_cell "$row" "$column"
      xdotool type --delay 50 "$text"
      last="$column $text"
    fi
    column=$((column + 1))
  done
  # shellcheck disable=SC2086
  [ -z "$last" ] || cell_shows "$row" $last
}
type_row() {  # row
  # shellcheck disable=SC2086
  type_cells "$1" 0 ${rows[$1]}
}
retype_cell() {  # row column text: Delete, then the new text
  point_cell "$1" "$2"
  xdotool key Delete
  xdotool type --delay 50 "$3"
  cell_shows "$1" "$2" "$3"
}

e2e_start_app "$bin/Sorimath"
wid=$(e2e_wait_window '^Sorimath$') || exit 1
read -r width height x y < <(e2e_window_geometry "$wid")
[ "$width x $height at $x,$y" = "1024 x 640 at 0,0" ] || e2e_fail "window is $width x $height at $x,$y"
e2e_wait_colour "$wid" '#395973'
e2e_focus "$wid"

# 1. The first 21 rows verify ("Combination Verified", as the core library confirms).
[ "$("$bin/sorimath_expected" uniform "$(table_of 21)")" = yes ] || e2e_fail "helper: 21 rows not uniform"
for ((r = 0; r < 21; r++)); do type_row $r; done
e2e_click_canvas "$wid" 512 507
shot "$E2E_DIR/verified.png"
verified=$(verify_area "$E2E_DIR/verified.png")

# 2. Row 22 without its D line; SCAN D'S lists what the core library finds.
type_cells $scan_row 0 A0 E16502 - B1 C4
away
shot "$E2E_DIR/before-scan.png"
idle_label=$(dscan_area "$E2E_DIR/before-scan.png")
scan_table="$(table_of 21)/A0 E16502 - B1 C4"
mapfile -t expected < <("$bin/sorimath_expected" dscan "$scan_table")
[ ${#expected[@]} -gt 1 ] || e2e_fail "helper: too few D lines fit (${expected[*]})"
e2e_click_canvas "$wid" 512 407
away
# The scan has ended when its progress line says what it found; then its label is idle.
e2e_wait_text "found ${#expected[@]} in 128 tries"
e2e_poll 'shot "$E2E_DIR/scanned.png"; [ "$(dscan_area "$E2E_DIR/scanned.png")" = "$idle_label" ]' \
  || e2e_fail "the D scan did not end"
for ((h = 0; h < ${#expected[@]}; h++)); do
  listed[$h]=$(list_cell "$E2E_DIR/scanned.png" $h)
done
empty_entry=$(list_cell "$E2E_DIR/scanned.png" 124)
[ "$(list_cell "$E2E_DIR/scanned.png" ${#expected[@]})" = "$empty_entry" ] || e2e_fail "more lines listed than ${expected[*]}"
[ "${listed[0]}" != "$empty_entry" ] || e2e_fail "nothing listed"

# 3. A line that does not fit is refused ...
retype_cell $scan_row $scan_column D0
[ "$("$bin/sorimath_expected" uniform "$(table_of 21)/A0 E16502 D0 B1 C4")" = no ] || e2e_fail "helper: D0 fits"
e2e_click_canvas "$wid" 512 507
shot "$E2E_DIR/refused.png"
[ "$(verify_area "$E2E_DIR/refused.png")" != "$verified" ] || e2e_fail "D0 verified"

# ... and every listed line, typed in, reads as listed and verifies.
for ((h = 0; h < ${#expected[@]}; h++)); do
  retype_cell $scan_row $scan_column "${expected[$h]}"
  e2e_click_canvas "$wid" 512 507
  shot "$E2E_DIR/candidate.png"
  [ "$(table_cell "$E2E_DIR/candidate.png" $scan_row $scan_column)" = "${listed[$h]}" ] \
    || e2e_fail "list entry $h does not read ${expected[$h]}"
  [ "$(verify_area "$E2E_DIR/candidate.png")" = "$verified" ] || e2e_fail "${expected[$h]} does not verify"
done

# 4. The whole table: VERIFY opens the checker screen (its slider knobs appear).
retype_cell $scan_row $scan_column D79
for ((r = 22; r < 25; r++)); do type_row $r; done
e2e_click_canvas "$wid" 512 507
away
e2e_wait_text '512 610 5-D HYPERCUBE COMPLETED'
e2e_poll 'shot "$E2E_DIR/checker.png"; [ "$(pixel_at "$E2E_DIR/checker.png" 386 463)" = "#FFFFD9" ]' \
  || e2e_fail "no checker screen after VERIFY"
if [ -n "${SORIMATH_SHOTS:-}" ]; then
  cp "$E2E_DIR/scanned.png" "$SORIMATH_SHOTS/sorimath-edit.png"
  cp "$E2E_DIR/checker.png" "$SORIMATH_SHOTS/sorimath-checker.png"
fi

# 5. SAVE through the GTK dialog: the file holds exactly the expected bytes.
"$bin/sorimath_expected" file "$(table_of 25)" "$E2E_DIR/expected.txt" || e2e_fail "helper: no file"
out="$E2E_DIR/hypercube.txt"
e2e_click_canvas "$wid" 512 57 nowait
dlg=$(e2e_wait_window '^Save Hypercube$') || exit 1
e2e_gtk_save "$dlg" "$out"
e2e_wait_file "$out"
e2e_poll "cmp -s '$out' '$E2E_DIR/expected.txt'" 3 || e2e_fail "saved file differs: $(cmp "$out" "$E2E_DIR/expected.txt")"

# 6. EXIT quits with status 0.
e2e_click_canvas "$wid" 512 557 nowait
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "Sorimath journey end-to-end: passed"
