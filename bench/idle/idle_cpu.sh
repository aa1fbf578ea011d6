#!/usr/bin/env bash
# The CPU a program uses while its screen stays still: starts each program (under the
# current DISPLAY), waits until its window has drawn, then reads its user + system time
# from /proc over SECONDS seconds and prints one line per program:
#   <program> idle_cpu_percent=<percent of one core> seconds=<seconds>
# Usage: idle_cpu.sh BIN_DIR [SECONDS] [MAX_PERCENT]
# With MAX_PERCENT, exits 1 when a program uses more.
set -uo pipefail
bin=$(realpath "${1:?usage: idle_cpu.sh BIN_DIR [SECONDS] [MAX_PERCENT]}")
seconds=${2:-10}
max=${3:-}
ticks=$(getconf CLK_TCK)
scratch=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

status=0
for program in dorvanta Quelvarin Sorimath; do
  # Generous deadlines: a busy machine only makes this slower. A program that ends
  # before its window appears (an X server briefly refusing clients) gets one more start.
  deadline=$((SECONDS + 120))
  wid=""
  for attempt in 1 2; do
    (cd "$scratch" && exec "$bin/$program" >/dev/null 2>"$scratch/$program.err") &
    pid=$!
    while [ -z "$wid" ] && [ $SECONDS -lt $deadline ] && kill -0 "$pid" 2>/dev/null; do
      wid=$(xdotool search --onlyvisible --name "^$program\$" 2>/dev/null | head -n1)
      [ -n "$wid" ] || sleep 0.1
    done
    [ -n "$wid" ] && break
    echo "$program ended before its window appeared (attempt $attempt): $(cat "$scratch/$program.err")" >&2
  done
  [ -n "$wid" ] || { echo "$program: no window" >&2; exit 2; }
  # Settled: the start-up frames are drawn once the window shows the canvas colour.
  while [ $SECONDS -lt $deadline ]; do
    colour=$(import -window "$wid" -crop 1x1+2+2 +repage -depth 8 txt:- 2>/dev/null | awk 'NR==2{print $3}')
    [ "$colour" = "#395973" ] && break
    sleep 0.05
  done
  before=$(cpu_ticks "$pid")
  start=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  end=$(date +%s.%N)
  percent=$(awk -v t=$((after - before)) -v hz="$ticks" -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", 100 * t / hz / (b - a) }')
  echo "$program idle_cpu_percent=$percent seconds=$seconds"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
  if [ -n "$max" ] && awk -v p="$percent" -v m="$max" 'BEGIN { exit !(p > m) }'; then
    echo "$program uses more than $max % of a core on a still screen" >&2
    status=1
  fi
done
exit $status
