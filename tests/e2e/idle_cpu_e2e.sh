#!/usr/bin/env bash
# Each program sleeps while its screen stays still: under 10 % of a core over 3 seconds
# (generous; bench/idle/idle_cpu.sh measures it precisely).
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
e2e_init
bash "$(dirname "$0")/../../bench/idle/idle_cpu.sh" "$1" 3 10 || e2e_fail "a program is busy on a still screen"
echo "idle CPU end-to-end: passed"
