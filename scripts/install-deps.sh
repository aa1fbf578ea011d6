#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, run and test, skipping
# those already present. Safe to run again; it only calls apt-get when something
# is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git
  libglut-dev freeglut3-dev libglu1-mesa-dev libgl-dev libgl1-mesa-dri libx11-dev
  libgtk-3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick
  # icons rendered from SVG, the .deb's computed dependencies, the install tests
  librsvg2-bin dpkg-dev desktop-file-utils man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1 || ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
