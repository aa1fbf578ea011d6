# Moves and clicks of dorvanta's end-to-end journeys (canvas y upwards, 640 high).
# Source after lib.sh; dv_start sets $wid, the program's window.

# Starts $BIN/dorvanta and waits for its first frame.
dv_start() {
  e2e_init
  e2e_start_app "$BIN/dorvanta"
  wid=$(e2e_wait_window '^dorvanta$') || exit 1
  e2e_wait_colour "$wid" '#395973'
  e2e_wait_shows "# releases 0"
}

# Each step waits until the program's frame shows it: the mouse where it was moved,
# a release acted on.
dv_move() {  # x y
  xdotool mousemove --window "$wid" "$1" $((640 - $2))
  e2e_wait_shows "# mouse $1 $2"
}

dv_click() {  # x y
  local before
  before=$(e2e_releases)
  dv_move "$1" "$2"
  xdotool click 1
  e2e_wait_releases_over "$before"
}

# Until nothing moves by itself any more (a turn, the view change, a reversal).
dv_still() { e2e_wait_shows "# moving 0"; }

# The menus open on a press and act on the release: press on a menu item, move
# to a list item, release there.
dv_menu() {  # menu-y list-y
  local before
  before=$(e2e_releases)
  dv_move 80 "$1"
  xdotool mousedown 1
  dv_move 82 "$1"
  dv_move 80 "$2"
  xdotool mouseup 1
  e2e_wait_releases_over "$before"
}
DV_RESTART=585 DV_MODIFY=556
DV_BASE_CUBES=556 DV_MAGIC=614 DV_TRANSFORMATIONS=585 DV_EDITOR=556

dv_conformation() {  # index 0..95 on the Base Cubes screen
  dv_click $((183 + 53 * ($1 % 16))) $((624 - 21 * ($1 / 16)))
}

dv_build_example_cube() {
  dv_menu $DV_RESTART $DV_BASE_CUBES
  local i
  for i in 0 3 5 8 16 24 32 35 64; do dv_conformation "$i"; done
}

# Clicks "Save", saves through the GTK chooser to $1 and waits for the file.
dv_save() {  # path
  dv_move 80 614
  xdotool click 1  # the chooser opens inside the pass: no frame until it closes
  local dlg
  dlg=$(e2e_wait_window '^Save Cube$') || exit 1
  e2e_gtk_save "$dlg" "$1"
  e2e_wait_file "$1"
  e2e_poll "! xdotool search --onlyvisible --name '^Save Cube$' >/dev/null 2>&1" || e2e_fail "the chooser stayed open"
}

dv_expect_bytes() {  # journey saved-file
  "$BIN/dorvanta_expected_file" "$1" "$E2E_DIR/expected-$1.txt" || e2e_fail "no expected file"
  cmp "$E2E_DIR/expected-$1.txt" "$2" || { diff <(cat -A "$E2E_DIR/expected-$1.txt") <(cat -A "$2") | head -20 >&2; e2e_fail "saved bytes differ"; }
}

# Screenshots for the README when DORVANTA_SHOTS names a folder.
dv_shot() {  # name
  [ -n "${DORVANTA_SHOTS:-}" ] || return 0
  sleep 0.4
  import -window "$wid" "$DORVANTA_SHOTS/dorvanta-$1.png"
}
