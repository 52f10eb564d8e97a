#!/usr/bin/env bash
# Without any display the game says "Could not open display." with its code and
# ends at once.
#   no_display.sh <game binary>
set -euo pipefail
game=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/environment.sh"
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11
status=0
timeout 20 "$game" >"$work/out" 2>&1 || status=$?
cat "$work/out"
if [ $status -eq 124 ]; then echo "the game did not end"; exit 1; fi
grep -q "^Error: Could not open display\.$" "$work/out"
grep -q "^Error code=0x[0-9a-f]*\.$" "$work/out"
echo "no display: reported and ended (exit $status)"
