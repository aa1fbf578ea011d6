#!/usr/bin/env bash
# dorvanta, second journey: the example cube built by Base Cubes, then on
# "Transformations" "Rotate Clockwise" aimed at the front face of the small
# cube and confirmed there, "Center Point", the 3-D view, then on "Base Line
# Editor" the x position 4 typed; the saved file must hold exactly the bytes
# the core library writes for the same operations.
set -uo pipefail
BIN=$1
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dorvanta_journey_lib.sh"
trap e2e_cleanup EXIT
dv_start

dv_build_example_cube
dv_menu $DV_MODIFY $DV_TRANSFORMATIONS
dv_click 300 585  # "Rotate Clockwise"
dv_click 498 558  # the middle of the small cube's front face
dv_still          # the turn is animated for a second
dv_move 950 580   # "Axis Line": its symbols on the small cube
dv_shot transformations
dv_click 940 530  # "Center Point"
dv_still
dv_click 300 615  # "Change to Big Cube!"
dv_still          # the view change takes 1.5 seconds
dv_move 700 100
dv_shot 3d-view

dv_menu $DV_MODIFY $DV_EDITOR
dv_move 640 580  # the x position field
e2e_key "$wid" 4
# The digit is used in the first pass after it arrives, wherever the mouse is:
# a move within the field, seen in a frame, makes sure that pass had the
# mouse on the field before "Save" moves it away.
dv_move 641 580
dv_shot base-line-editor

saved="$E2E_DIR/journey-two.txt"
dv_save "$saved"
dv_expect_bytes transformations "$saved"
grep -q $'^Zero offset by vector (3,' "$saved" || e2e_fail "the typed x position is not in the file"

e2e_key "$wid" Escape
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "dorvanta Transformations journey end-to-end: passed"
