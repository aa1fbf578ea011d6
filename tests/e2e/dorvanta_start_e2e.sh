#!/usr/bin/env bash
# dorvanta starts with its 1024x640 window at (0, 0), paints it, and Escape ends
# it with status 0.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
e2e_init
e2e_start_app "$1/dorvanta"
wid=$(e2e_wait_window '^dorvanta$') || exit 1
read -r width height x y < <(e2e_window_geometry "$wid")
[ "$width x $height at $x,$y" = "1024 x 640 at 0,0" ] || e2e_fail "window is $width x $height at $x,$y"
e2e_wait_colour "$wid" '#395973'
e2e_key "$wid" Escape
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "dorvanta start-up end-to-end: passed"
