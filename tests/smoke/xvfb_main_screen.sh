#!/usr/bin/env bash
# The real game under Xvfb plays a new tribe: the tribe is prepared through the
# game's own code (a new game in slot 1, started), so the game goes from the
# loading screen straight to the main screen; its window shows the HUD round
# an island view that moves (waves, birds, villagers), and the window's close
# command ends the game with 0 and the tribe saved anew.
#   xvfb_main_screen.sh <game binary> <x11 checker> <tribe helper>
set -euo pipefail
game=$(readlink -f "$1")
check=$(readlink -f "$2")
tribe=$(readlink -f "$3")
source "$(dirname "$(readlink -f "$0")")/environment.sh"
images="$(dirname "$game")/images"
"$tribe" --write "$game" || { echo "no tribe to play"; exit 1; }
saved="$HOME/Documents/ZOV/tiwara/Orvia21.zov"
cp "$saved" "$work/prepared.zov"
export GAME="$game" CHECK="$check" WORK="$work" IMAGES="$images"

xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -euo pipefail -c '
  fail() { echo "$1"; echo "the game printed:"; cat "$WORK/game.out"; kill $pid 2>/dev/null || true; exit 1; }
  "$GAME" >"$WORK/game.out" 2>&1 &
  pid=$!
  see() { "$CHECK" --title "Tiwara: Sundrift" "$@"; }
  see --timeout-ms 20000 || fail "no window"
  # The HUD round the view; its captions, values and buttons cover some of it.
  see --wait-for "$IMAGES/main_BG.png" --share 0.7 --timeout-ms 60000 --save "$WORK/main.png" ||
    fail "the main screen does not show"
  # The island view below the tutorial message at its top.
  see --changing 205,160,590,320 --timeout-ms 10000 || fail "the island view does not move"
  see --close || fail "no window to close"
  for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then fail "the close command did not end the game"; fi
  if ! wait $pid; then fail "the game did not end with 0"; fi
'
cmp -s "$saved" "$work/prepared.zov" && { echo "the tribe was not saved at the end"; exit 1; }
"$tribe" --check "$game" || exit 1
echo "smoke: a new tribe's main screen shown with its HUD and a moving island view, closed by the close command, the tribe saved"
