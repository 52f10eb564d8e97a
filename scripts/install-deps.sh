#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its asset generator need.
# Only what is missing is installed; sudo is used when not running as root.
set -euo pipefail

packages=(
  # compiler and build
  g++ cmake ninja-build pkg-config make
  # window, events, sound and music
  libsdl2-dev libsdl2-mixer-dev
  # pictures
  libpng-dev zlib1g-dev libjpeg62-turbo-dev
  # score upload
  libcurl4-openssl-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # asset generator
  libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra libvorbis-dev espeak-ng
  # real-window smoke tests
  xvfb x11-apps xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
