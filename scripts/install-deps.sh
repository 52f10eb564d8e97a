#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its asset generator need.
# Only what is missing is installed; sudo is used when not running as root.
# Prints one line when it installs; apt's output goes to a log that is printed
# only when apt fails.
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
  # fuzzing: clang with libFuzzer and the sanitizers' runtimes
  clang libclang-rt-dev
  # asset generator
  libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra libvorbis-dev espeak-ng
  # real-window smoke tests (xdotool moves the pointer, clicks and types there)
  xvfb x11-apps xauth xdotool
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

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
# apt's progress goes to a log, shown only when it fails.
log=$(mktemp "${TMPDIR:-/tmp}/tiwara-install-deps.XXXXXX.log")
echo "Installing ${#missing[@]} Debian packages the build needs (apt's output: $log)"
export DEBIAN_FRONTEND=noninteractive
status=0
{
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q &&
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
} >"$log" 2>&1 </dev/null || status=$?
if [ "$status" -ne 0 ]; then
  echo "Installing the packages failed (apt-get ended with $status); its output:" >&2
  cat "$log" >&2
  exit "$status"
fi
