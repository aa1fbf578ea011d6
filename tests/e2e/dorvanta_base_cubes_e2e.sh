#!/usr/bin/env bash
# dorvanta, first journey: Restart > Base Cubes, the conformations 0, 3, 5, 8,
# 16, 24, 32, 35, 64, Modify > Magic Constant, Save through the GTK chooser; the
# file must hold exactly the bytes the core library writes for that cube, whose
# first lines are known by heart.
set -uo pipefail
BIN=$1
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dorvanta_journey_lib.sh"
trap e2e_cleanup EXIT
dv_start
dv_shot start

dv_menu $DV_RESTART $DV_BASE_CUBES
for i in 0 3 5 8 16; do dv_conformation "$i"; done
dv_move 600 560
dv_shot base-cubes
for i in 24 32 35 64; do dv_conformation "$i"; done
dv_menu $DV_MODIFY $DV_MAGIC
dv_click 350 597  # "cube corners"
dv_click 900 577  # "3X3X3"
dv_move 300 330
dv_shot magic-constant

saved="$E2E_DIR/journey one.txt"
dv_save "$saved"
dv_expect_bytes base-cubes "$saved"
printf 'row\t0\t65\t134\t199\t504\t441\t382\t319\r\n' | cmp -s - <(sed -n 3p "$saved") || e2e_fail "row line"
grep -q $'^9.  A0B0C0\r$' "$saved" || e2e_fail "ninth base cube line"

e2e_key "$wid" Escape
e2e_wait_exit
[ "$E2E_APP_RC" -eq 0 ] || e2e_fail "exit status $E2E_APP_RC"
echo "dorvanta Base Cubes journey end-to-end: passed"
