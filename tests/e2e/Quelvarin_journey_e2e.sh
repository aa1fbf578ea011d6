#!/usr/bin/env bash
# Quelvarin from start to end as a person uses it: build a whole tesseract by clicking 64
# offered codes (always the first offered one), save it through the real GTK dialog and
# compare the bytes with the file the core library writes for the same choices, look at a
# plane, open the checker and see the magic sum of a row and of a diagonal, quit with Escape.
# With QUELVARIN_SCREENSHOTS=FOLDER it also leaves the README's screenshots there.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
bin=$1
shots=${QUELVARIN_SCREENSHOTS:-}
e2e_init
expected="$E2E_DIR/expected.txt"
mapfile -t picks < <("$bin/quelvarin_first_offered" "$expected") || e2e_fail "no expected build"
[ "${#picks[@]}" -eq 64 ] || e2e_fail "expected 64 choices, got ${#picks[@]}"

# The program records the texts of the latest frame ("x y text" lines) for this test.
texts=$MAGIC_ARRAYS_TEXT_LOG
e2e_start_app "$bin/Quelvarin"
wid=$(e2e_wait_window '^Quelvarin$') || exit 1
read -r width height x y < <(e2e_window_geometry "$wid")
[ "$width x $height at $x,$y" = "1024 x 640 at 0,0" ] || e2e_fail "window is $width x $height at $x,$y"

shows() { grep -qxF -- "$1" "$texts" 2>/dev/null; }
wait_shows() { e2e_poll "shows '$1'" || e2e_fail "the screen never showed '$1'"; }
shot() { [ -n "$shots" ] && e2e_screenshot "$shots/$1" "$wid"; return 0; }
# Canvas crop of the window as raw RGB bytes, for comparing what two frames show.
crop() {  # x y width height (canvas, y of the top edge)
  import -window "$wid" -crop "$3x$4+$1+$((640 - $2))" +repage -depth 8 rgb:- | md5sum
}
# The crop once two readings in a row agree: the frame the text log names is on screen
# (the log is written when the frame is handed to the X server).
settled_crop() {  # as crop
  local last now_ tries
  last=$(crop "$@")
  for ((tries = 0; tries < 600; tries++)); do
    sleep 0.05
    now_=$(crop "$@")
    [ "$now_" = "$last" ] && { echo "$now_"; return 0; }
    last=$now_
  done
  return 1
}

wait_shows '802 600 Pick code for w axis of 1st base tesseract!'
axes=(w x y z)
ordinals=(1st 2nd 3rd 4th 5th 6th 7th 8th 9th 10th 11th 12th 13th 14th 15th 16th)
for n in "${!picks[@]}"; do
  i=${picks[$n]}
  if [ "$i" -lt 11 ]; then cx=625 cy=$((568 - 43 * i)); else k=$((i - 11)) cx=$((678 + 43 * (k % 8))) cy=$((569 - 32 * (k / 8))); fi
  e2e_click_canvas "$wid" "$cx" "$cy"
  done_=$((n + 1))
  if [ "$done_" -lt 64 ]; then
    wait_shows "802 600 Pick code for ${axes[$((done_ % 4))]} axis of ${ordinals[$((done_ / 4))]} base tesseract!"
  fi
  if [ "$done_" -eq 22 ] && [ -n "$shots" ]; then
    e2e_move_canvas "$wid" 764 505  # a tooltip over D42
    shot quelvarin-build.png
  fi
done
wait_shows '299 600 MAGIC TESSERACT COMPLETED'
e2e_move_canvas "$wid" 940 550  # shows which row the x reverse button flips
shot quelvarin-editor.png

# SAVE through the real dialog; the bytes must be the core library's for the same choices.
out="$E2E_DIR/tesseractdrop.txt"
e2e_click_canvas "$wid" 746 94 nowait
dlg=$(e2e_wait_window '^Save Tesseract$') || exit 1
e2e_gtk_save "$dlg" "$out"
e2e_wait_file "$out"
e2e_poll "cmp -s '$out' '$expected'" 10 || e2e_fail "saved file differs from the expected bytes: $(cmp "$out" "$expected")"
# Independent checks of the saved file: 4648 CR LF lines, every value once in the planes,
# and the magic row sums to 524280.
[ "$(wc -l <"$out")" -eq 4648 ] || e2e_fail "saved file has $(wc -l <"$out") lines"
[ "$(grep -c $'\r$' "$out")" -eq 4648 ] || e2e_fail "not every line ends in CR LF"
awk -F'\t' '{ sub(/\r$/, "") } /^wx plane / { planes = 1; next }
  planes && NF == 16 { for (i = 1; i <= 16; i++) if ($i >= 0 && $i < 65536 && !seen[$i]++) n++ }
  END { exit n == 65536 ? 0 : 1 }' "$out" || e2e_fail "the planes do not hold 0..65535 once each"
awk -F'\t' '{ sub(/\r$/, "") } $1 == "row" { for (i = 2; i <= 17; i++) s += $i; exit s == 524280 ? 0 : 1 }' "$out" \
  || e2e_fail "the magic row of the file does not sum to 524280"

# The plane view: choose plane (3, 5).
e2e_click_canvas "$wid" 930 45  # CHANGE?
wait_shows '890 38 RETURN?'
e2e_click_canvas "$wid" 663 394
wait_shows '300 600 wx Plane [3, 5] (in y and z dimensions)'
e2e_move_canvas "$wid" 735 322
shot quelvarin-plane-view.png
e2e_click_canvas "$wid" 930 45  # RETURN?
wait_shows '605 45 Square is wx Plane [3, 5] (y, z)'

# The checker: a row at the origin, then the first 2-D diagonal, both 524280 on screen.
e2e_click_canvas "$wid" 925 94  # MAGIC CONSTANT
wait_shows '745 610 MAGIC CONSTANT'
wait_shows '970 260 row'
wait_shows '895 365 524280'
sum_row=$(settled_crop 860 380 70 20) || e2e_fail "the sum on screen never settled"
values_row=$(settled_crop 870 610 50 240) || e2e_fail "the values on screen never settled"
e2e_click_canvas "$wid" 760 284  # "2-D diagonal"
wait_shows '970 260 w +, x +'
wait_shows '895 365 524280'
wait_shows '970 582 2-2-1-1'
# Once the new values are on screen, so is the sum of the same frame.
e2e_poll '[ "$(crop 870 610 50 240)" != "$values_row" ]' || e2e_fail "the values on screen did not change"
[ "$(settled_crop 860 380 70 20)" = "$sum_row" ] || e2e_fail "the sum on screen changed between two magic figures"
shot quelvarin-checker.png

e2e_key "$wid" Escape
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "Quelvarin journey end-to-end: passed"
