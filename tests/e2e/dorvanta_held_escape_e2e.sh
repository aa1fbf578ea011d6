#!/usr/bin/env bash
# Escape held in the Save dialog of a finished cube closes the dialog, and its key
# repeats must not reach the program afterwards: the program keeps running and still
# saves. A deliberate Escape in the window then quits at once.
set -uo pipefail
BIN=$1
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dorvanta_journey_lib.sh"
trap e2e_cleanup EXIT
dv_start
dv_build_example_cube
dv_menu $DV_MODIFY $DV_MAGIC  # a finished cube: Save is offered

# Held for 1.5 s (the X server repeats it), then released.
dv_click 80 614
dlg=$(e2e_wait_window '^Save Cube$') || exit 1
e2e_focus "$dlg"
xdotool keydown Escape
sleep 1.5
xdotool keyup Escape
e2e_poll "! xdotool search --onlyvisible --name '^Save Cube$' >/dev/null 2>&1" || e2e_fail "Escape did not close the chooser"
# The repeats reach the window right after the dialog closed: the program must not end.
app_ended() { ! kill -0 "$E2E_APP_PID" 2>/dev/null || [ "$(ps -o stat= -p "$E2E_APP_PID" 2>/dev/null | cut -c1)" = Z ]; }
e2e_poll app_ended 3 && e2e_fail "the held Escape ended the program"

saved="$E2E_DIR/after-held-escape.txt"
dv_save "$saved"
dv_expect_bytes base-cubes "$saved"

e2e_key "$wid" Escape
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "dorvanta held Escape end-to-end: passed"
