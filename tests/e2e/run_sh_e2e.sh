#!/usr/bin/env bash
# The README's main command: ./run.sh cube|tesseract|hypercube configures and builds in
# build/ and starts the program, whose window appears and paints; Escape ends it, and
# run.sh, which became the program, with status 0. An unknown argument prints the usage
# and exits 2 without building anything.
# run.sh always works on build/ beside it, so this runs only when the build under test
# is that Release build: then its configure and build steps find nothing to do.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
root=$(realpath "$(dirname "$0")/../..")
bin=$(realpath "$1")
if [ "$bin" != "$root/build/bin" ]; then
  echo "skipped: run.sh builds $root/build, not the build under test ($bin)"
  exit 77
fi
if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$root/build/CMakeCache.txt"; then
  echo "skipped: $root/build is not a Release build; run.sh would rebuild it"
  exit 77
fi
e2e_init

# A colour of the frame's top-left corner, the background in every program.
corner_colour() {
  import -window "$1" -crop 1x1+2+2 +repage -depth 8 txt:- 2>/dev/null | awk 'NR==2{print $3}'
}

started() {  # true once the window is up; fails the test if run.sh ended first
  wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [ -n "$wid" ] && return 0
  if ! kill -0 "$E2E_APP_PID" 2>/dev/null || [ "$(ps -o stat= -p "$E2E_APP_PID" | cut -c1)" = Z ]; then
    wait "$E2E_APP_PID"
    e2e_fail "run.sh ended with status $? before the window $1 appeared"
  fi
  return 1
}

for entry in cube:dorvanta tesseract:Quelvarin hypercube:Sorimath; do
  argument=${entry%%:*} program=${entry#*:}
  # Configuring and checking the build take a while on a busy machine.
  e2e_start_app "$root/run.sh" "$argument"
  wid=""
  e2e_poll "started '^$program\$'" 180 || e2e_fail "./run.sh $argument: no window $program"
  e2e_poll "[ \"\$(corner_colour $wid)\" = '#395973' ]" 30 || e2e_fail "$program never painted its window"
  e2e_key "$wid" Escape
  e2e_wait_exit
  [ "$E2E_APP_RC" -eq 0 ] || e2e_fail "./run.sh $argument ended with status $E2E_APP_RC"
  echo "./run.sh $argument: $program started and ended with status 0"
done

"$root/run.sh" bogus >"$E2E_DIR/usage.out" 2>&1
rc=$?
[ "$rc" -eq 2 ] || e2e_fail "./run.sh bogus ended with status $rc, not 2"
grep -q '^usage: ./run.sh \[cube|tesseract|hypercube\]' "$E2E_DIR/usage.out" \
  || e2e_fail "./run.sh bogus printed: $(cat "$E2E_DIR/usage.out")"
echo "run.sh end-to-end: passed"
