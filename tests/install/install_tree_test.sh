#!/usr/bin/env bash
# cmake --install into a scratch DESTDIR, then: the file list, the desktop
# entries, the icons' sizes, the installed programs' --help, --version and usage
# error with no display, and every man page rendered by man.
# Arguments: the build folder, the version, 1 when magic-check is built.
set -uo pipefail
build=$1
version=$2
with_magic_check=$3
source "$(dirname "$0")/expected_files.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

root=$scratch/root
if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
usr=$root/usr

# Exactly the expected files, nothing from the build folder besides.
if ! diff <(expected_files "$with_magic_check") \
  <(cd "$usr" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/files.diff"; then
  cat "$scratch/files.diff"
  fail "the installed files differ from the list (< missing, > unexpected)"
fi
[ -z "$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files outside the prefix"

programs=(dorvanta Quelvarin Sorimath)

# Desktop entries: valid, and pointing at the installed program and icon.
for program in "${programs[@]}"; do
  entry=$usr/share/applications/$program.desktop
  [ -f "$entry" ] || continue
  if ! desktop-file-validate "$entry" >"$scratch/validate.log" 2>&1 \
    || grep -Eq '(error|warning):' "$scratch/validate.log"; then
    cat "$scratch/validate.log"
    fail "desktop-file-validate $program.desktop"
  fi
  for line in "Type=Application" "Name=$program" "Exec=$program %f" "Icon=$program" \
    "Categories=Education;Science;Math;"; do
    grep -qxF "$line" "$entry" || fail "$program.desktop has no line '$line'"
  done
  grep -q '^Comment=.' "$entry" || fail "$program.desktop has no Comment"
done

# Icons: PNGs of their folder's size, and an SVG that renders.
png_size() {  # file: "WIDTHxHEIGHT" from the PNG header, or nothing if it is no PNG
  local bytes
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return
  read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}
for program in "${programs[@]}"; do
  for size in 48x48 256x256; do
    icon=$usr/share/icons/hicolor/$size/apps/$program.png
    [ -f "$icon" ] || continue
    actual=$(png_size "$icon")
    [ "$actual" = "$size" ] || fail "$size/$program.png is '${actual:-not a PNG}'"
  done
  svg=$usr/share/icons/hicolor/scalable/apps/$program.svg
  [ -f "$svg" ] || continue
  if ! rsvg-convert -w 64 -h 64 -o "$scratch/svg.png" "$svg" || [ "$(png_size "$scratch/svg.png")" != 64x64 ]; then
    fail "scalable/$program.svg does not render"
  fi
done

# The installed programs answer without a display, before any window opens.
run() {  # program arguments...: sets status, and out and err (the output's files)
  out=$scratch/out
  err=$scratch/err
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$@" >"$out" 2>"$err"
  status=$?
}
for program in "${programs[@]}"; do
  binary=$usr/bin/$program
  [ -x "$binary" ] || continue
  run "$binary" --help
  if [ "$status" -ne 0 ] || [ -s "$err" ]; then
    fail "$program --help: status $status, error output: $(cat "$err")"
  fi
  [ "$(head -n1 "$out")" = "Usage: $program [--help | --version | FILE]" ] || fail "$program --help starts with '$(head -n1 "$out")'"
  for word in "Mouse" "Keys" "Escape" "Save" ".txt" "--version"; do
    grep -qiF -- "$word" "$out" || fail "$program --help does not mention '$word'"
  done
  lines=$(wc -l <"$out")
  widest=$(awk '{ if (length($0) > w) w = length($0) } END { print w + 0 }' "$out")
  [ "$lines" -le 24 ] && [ "$widest" -le 80 ] || fail "$program --help is $lines lines, $widest columns: more than one screen"

  run "$binary" --version
  [ "$status" -eq 0 ] && [ ! -s "$err" ] && [ "$(cat "$out")" = "$program $version" ] \
    || fail "$program --version: status $status, '$(cat "$out")', expected '$program $version'"

  run "$binary" --no-such-option
  [ "$status" -eq 2 ] && [ ! -s "$out" ] && grep -qF "Usage: $program" "$err" \
    || fail "$program --no-such-option: status $status (expected 2), error output: $(cat "$err")"
done
if [ "$with_magic_check" = 1 ] && [ -x "$usr/bin/magic-check" ]; then
  run "$usr/bin/magic-check" --help
  [ "$status" -eq 0 ] && [ -s "$out" ] || fail "magic-check --help: status $status"
  run "$usr/bin/magic-check" --version
  [ "$status" -eq 0 ] && grep -qF "$version" "$out" || fail "magic-check --version: status $status, '$(cat "$out")'"
  run "$usr/bin/magic-check" --no-such-option
  [ "$status" -eq 2 ] || fail "magic-check --no-such-option: status $status (expected 2)"
fi

# Every man page renders, without a warning, with its name, synopsis and version.
for page in "$usr"/share/man/man1/*.1.gz; do
  name=$(basename "$page" .1.gz)
  MANWIDTH=80 MAN_DISABLE_SECCOMP=1 man --warnings -l -P cat "$page" </dev/null >"$scratch/page" 2>"$scratch/page.err"
  status=$?
  if [ "$status" -ne 0 ] || [ -s "$scratch/page.err" ]; then
    fail "man -l $name.1.gz: status $status, $(cat "$scratch/page.err")"
  fi
  sed 's/.\x08//g' "$scratch/page" >"$scratch/page.txt"
  for heading in NAME SYNOPSIS DESCRIPTION "SEE ALSO"; do
    grep -qx "$heading" "$scratch/page.txt" || fail "man page $name has no section $heading"
  done
  grep -qE "^ +$name +- +[a-z]" "$scratch/page.txt" || fail "man page $name has no 'NAME - what it is' line"
  grep -qF "Magic Arrays $version" "$scratch/page.txt" || fail "man page $name does not show version $version"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "installed $(cd "$usr" && find . ! -type d | wc -l) files; all checks passed"
