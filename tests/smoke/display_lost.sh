#!/usr/bin/env bash
# The real game under Xvfb when its X server goes away (it ended or crashed):
# the game saves as at a shut-down and ends with 1 within seconds, instead of
# waiting on the dead connection for ever with nothing saved.
#   display_lost.sh <game binary> <x11 checker>
set -euo pipefail
game=$(readlink -f "$1")
check=$(readlink -f "$2")
source "$(dirname "$(readlink -f "$0")")/environment.sh"
images="$(dirname "$game")/images"
saves="$HOME/Documents/ZOV/tiwara"
xvfb=""
first=""
# A game that hangs on the dead display would not hear SIGTERM.
trap 'kill -KILL $first 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1"; echo "the game printed:"; cat "$work/game.out"; exit 1; }

# A server of our own on a free display, so that the test can end it.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.out" 2>&1 &
xvfb=$!
for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.out"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

"$game" >"$work/game.out" 2>&1 &
first=$!
"$check" --title "Tiwara: Sundrift" --wait-for "$images/kh2_boxshot.jpg" --share 0.65 --timeout-ms 60000 \
  >/dev/null || fail "no title"
[ -s "$saves/Orvia20.zov" ] || fail "no settings after the start"
rm "$saves/Orvia20.zov"

kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
for i in $(seq 100); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
kill -0 "$first" 2>/dev/null && fail "the game still runs 10 s after its display went away"
status=0
wait "$first" || status=$?
[ "$status" = 1 ] || fail "the game ended with $status, not 1"
[ -s "$saves/Orvia20.zov" ] || fail "the settings were not saved"
grep -q "The display went away" "$saves/zovLog.txt" || fail "the log does not say why it ended"
echo "display lost: the game saved its settings and ended with 1"
