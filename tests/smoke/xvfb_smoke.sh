#!/usr/bin/env bash
# The real game under Xvfb: it opens its window, shows its frame, which must be
# the frame the engine presented; a second copy ends at once with 0 while the
# first runs on; the window's close command ends the first copy with 0.
#   xvfb_smoke.sh <game binary> <x11 checker>
set -euo pipefail
game=$(readlink -f "$1")
check=$(readlink -f "$2")
source "$(dirname "$(readlink -f "$0")")/environment.sh"
export GAME="$game" CHECK="$check" WORK="$work"

xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -euo pipefail -c '
  ZOV_DUMP_FRAME="10:$WORK/frame.png" "$GAME" >"$WORK/first.out" 2>&1 &
  first=$!
  "$CHECK" --title "Tiwara: Sundrift" --timeout-ms 20000 || { cat "$WORK/first.out"; kill $first; exit 1; }

  # A second copy: exits 0 at once and leaves the first running.
  if ! timeout 10 "$GAME" >"$WORK/second.out" 2>&1; then
    echo "the second copy did not end with 0"; cat "$WORK/second.out"; kill $first; exit 1
  fi
  kill -0 $first

  if ! "$CHECK" --title "Tiwara: Sundrift" --wait-ms 1000 --expect "$WORK/frame.png" --save "$WORK/shot.png" --close; then
    echo "the game printed:"; cat "$WORK/first.out"; kill $first; exit 1
  fi
  for i in $(seq 100); do kill -0 $first 2>/dev/null || break; sleep 0.1; done
  if kill -0 $first 2>/dev/null; then echo "the close command did not end the game"; kill $first; exit 1; fi
  if ! wait $first; then echo "the game did not end with 0:"; cat "$WORK/first.out"; exit 1; fi
  echo "smoke: window shown, second copy refused, closed by the close command"
'
