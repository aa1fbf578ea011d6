#!/usr/bin/env bash
# cpack -G DEB: one package with the version of project(), a description, the
# GLUT and GTK runtime libraries among its computed dependencies, and exactly the
# installed files under /usr.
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

if ! cpack -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
shopt -s nullglob
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL: cpack made ${#debs[@]} packages, not one"
  exit 1
fi
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "magic-arrays_${version}_$arch.deb" ] || fail "package file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = magic-arrays ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 3 ] && [ -n "$(printf '%s\n' "$description" | head -n1)" ] \
  || fail "Description needs a summary and a longer text: '$description'"
awk 'length($0) > 80 { exit 1 }' <<<"$description" || fail "Description has lines over 80 columns"

# Dependencies as dpkg-shlibdeps computed them: one alternative per library.
depends=$(field Depends)
echo "Depends: $depends"
for library in 'libglut3\.12|freeglut3' 'libgtk-3-0' 'libc6' 'libstdc\+\+6'; do
  grep -Eq "(^|, |\| )($library)( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# The files: those of an installation under /usr, nothing else.
dpkg-deb -c "$deb" >"$scratch/contents" || fail "dpkg-deb -c"
if ! diff <(expected_files "$with_magic_check" | sed 's|^|./usr/|') \
  <(awk '$1 !~ /^d/ { print $6 }' "$scratch/contents" | LC_ALL=C sort) >"$scratch/files.diff"; then
  cat "$scratch/files.diff"
  fail "the package's files differ from the list (< missing, > unexpected)"
fi
awk '$6 !~ /^\.\/usr\// { bad = 1 } END { exit bad }' "$scratch/contents" || fail "entries outside ./usr/"
awk '$6 ~ /^\.\/usr\/bin\/./ && ($1 != "-rwxr-xr-x" || $2 != "root/root") { bad = 1 } END { exit bad }' \
  "$scratch/contents" || fail "programs are not root-owned and executable"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; all checks passed"
