#!/usr/bin/env bash
# ./run.sh [cube|tesseract|hypercube] [ARGUMENTS...]: installs what is missing, builds
# in Release in build/ and starts the chosen program (the cube by default), passing it
# the remaining arguments.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-cube}" in
  cube) program=dorvanta ;;
  tesseract) program=Quelvarin ;;
  hypercube) program=Sorimath ;;
  *) echo "usage: ./run.sh [cube|tesseract|hypercube] [ARGUMENTS...]" >&2; exit 2 ;;
esac
if [ $# -gt 0 ]; then shift; fi

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target "$program" -j"$(nproc 2>/dev/null || echo 2)"
exec build/bin/"$program" "$@"
