#!/usr/bin/env bash
# sorimath_search from the command line: the line it prints, that a seed
# repeats a search, its options and its exit statuses (0 pass, 1 fail, 2 usage).
set -uo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$dir/valid.txt" <<'TABLE'
B1 A0 E7114 D106 C7
A0 E20345 D66 B1 C4
c7 b1 d17 a0 e4835

A0 C5 B1 D35 E25439
B0 C6 D56 A0 E3075
B0 D69 A0 E18684 C1
D72 B0 C1 E29123 A0
A0 C1 B0 E20041 D123
D79 A0 B0 E19553 C3
E14360 B1 A0 C2 D102
D104 A0 C0 E15117 B1
B1 C7 D104 A0 E29443
A0 B1 C0 E24637 D15
B0 C0 D101 A0 E19631
B0 C4 D20 E20753 A0
B1 C4 D91 A0 E1877
A0 B0 C5 D35 E18354
B0 C0 D80 A0 E23377
C7 B1 D45 A0 E28999
C7 B1 D72 A0 E27847
B1 A0 D107 E26076 C4
A0 E16502 D79 B1 C4
B0 C2 D94 E20753 A0
C7 B1 D24 A0 E21761
B0 C6 D13 A0 E30962
TABLE
printf 'B1 A0 E7114 D106 C7\nA0 E20345 D66 B1 C4\nB1 A0 E7114 D106 C7\n' >"$dir/repeated.txt"
printf 'B1 A0 E7114 D106 C7\nA0 E20345 D66 B1 D4\n' >"$dir/two-d.txt"
printf 'B1 A0 E7114 D106 C7\nA0 E20345 D66 B1\n' >"$dir/short-row.txt"

# run EXPECTED-STATUS ARGS...: stdout to $dir/out, stderr to $dir/err
run() {
  local expected=$1
  shift
  "$bin" "$@" >"$dir/out" 2>"$dir/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$* exited $status, not $expected: $(cat "$dir/err")"
}
line_re='^rows=([0-9]+) hits=([0-9]+) tried=([0-9]+) seconds=[0-9]+\.[0-9]{3}$'

# 25 rows below 5 and below 15 rows; the same seed tries the same rows.
for rows in 5 15; do
  run 0 --table "$dir/valid.txt" --rows $rows --seed 7
  [[ $(cat "$dir/out") =~ $line_re ]] || fail "line: $(cat "$dir/out")"
  [ "${BASH_REMATCH[1]}" = $rows ] && [ "${BASH_REMATCH[2]}" = 25 ] || fail "line: $(cat "$dir/out")"
  first=$(cut -d' ' -f1-3 "$dir/out")
  run 0 --table="$dir/valid.txt" --rows=$rows --seed=7
  [ "$(cut -d' ' -f1-3 "$dir/out")" = "$first" ] || fail "seed 7 twice: $first / $(cat "$dir/out")"
  [ "$(wc -l <"$dir/out")" -eq 1 ] || fail "more than one line"
done

# The try limit: fewer than 25 rows listed is a fail.
run 1 --table "$dir/valid.txt" --rows 24 --max-tries 20000
[[ $(cat "$dir/out") =~ $line_re ]] && [ "${BASH_REMATCH[3]}" = 20000 ] || fail "limit: $(cat "$dir/out")"

# SEARCH does not start, and says why.
run 1 --table "$dir/repeated.txt" --rows 3
grep -q "Incompatible Combination" "$dir/err" || fail "repeated row: $(cat "$dir/err")"
[ ! -s "$dir/out" ] || fail "a refused search printed $(cat "$dir/out")"
run 1 --table "$dir/two-d.txt" --rows 2
grep -q "Rows need A, B, C, D, and E base lines" "$dir/err" || fail "two D lines: $(cat "$dir/err")"

# Files that cannot serve.
run 1 --table "$dir/missing.txt" --rows 2
run 1 --table "$dir/short-row.txt" --rows 2
grep -q "line 2: 4 base lines instead of 5" "$dir/err" || fail "short row: $(cat "$dir/err")"
run 1 --table "$dir/repeated.txt" --rows 4
grep -q "fewer than 4" "$dir/err" || fail "too few rows: $(cat "$dir/err")"

# Help, version and usage errors.
run 0 --help
grep -q "^usage\|--table FILE" "$dir/out" || fail "help: $(cat "$dir/out")"
run 0 --version
grep -q "^sorimath_search [0-9]" "$dir/out" || fail "version: $(cat "$dir/out")"
for args in "" "--rows 5" "--table $dir/valid.txt" "--table $dir/valid.txt --rows 0" \
  "--table $dir/valid.txt --rows 25" "--table $dir/valid.txt --rows x" \
  "--table $dir/valid.txt --rows 5 --max-tries 0" "--table $dir/valid.txt --rows 5 --seed -1" \
  "--table $dir/valid.txt --rows 5 --colour red" "--table $dir/valid.txt --rows"; do
  # shellcheck disable=SC2086
  run 2 $args
  grep -q "usage: sorimath_search" "$dir/err" || fail "no usage for '$args'"
done

if [ "$failures" -eq 0 ]; then
  echo "sorimath_search: passed"
  exit 0
fi
exit 1
