#!/usr/bin/env bash
# ./run.sh [cube|tesseract|hypercube]: installs what is missing, builds in Release
# and starts the chosen program (the cube by default).
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-cube}" in
  cube) program=dorvanta ;;
  tesseract) program=Quelvarin ;;
  hypercube) program=Sorimath ;;
  *) echo "usage: ./run.sh [cube|tesseract|hypercube]" >&2; exit 2 ;;
esac

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
if ! cmake --build build --target help | grep -qx "\.\.\. $program"; then
  echo "run.sh: $program is not part of this version of the suite yet." >&2
  exit 1
fi
cmake --build build --target "$program" -j"$(nproc 2>/dev/null || echo 2)"
exec build/bin/"$program"
