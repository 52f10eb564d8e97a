#!/usr/bin/env bash
# Without any display the game says "Could not open display." with its code and
# ends at once.
#   no_display.sh <game binary>
set -euo pipefail
game=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
# The system's X11, D-Bus and GL libraries keep memory until exit, some of them
# in modules SDL unloads first; the unit tests check the game's own memory.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export ZOV_NO_MESSAGEBOX=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
unset DISPLAY WAYLAND_DISPLAY
status=0
timeout 20 "$game" >"$work/out" 2>&1 || status=$?
cat "$work/out"
if [ $status -eq 124 ]; then echo "the game did not end"; exit 1; fi
grep -q "^Error: Could not open display\.$" "$work/out"
grep -q "^Error code=0x[0-9a-f]*\.$" "$work/out"
echo "no display: reported and ended (exit $status)"
