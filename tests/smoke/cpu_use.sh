#!/usr/bin/env bash
# How much of one core the running game takes on an X server without a GPU
# (Xvfb): a new tribe is prepared, the game starts straight into its island,
# and once the main screen shows, the process's CPU time (user + system, from
# /proc/<pid>/stat) is taken over the given seconds. Not a test: a measurement.
#   cpu_use.sh <game binary> <new_tribe helper> [seconds=60]
set -euo pipefail
game=$(readlink -f "$1")
tribe=$(readlink -f "$2")
seconds=${3:-60}
source "$(dirname "$(readlink -f "$0")")/environment.sh"
export GAME="$game" TRIBE="$tribe" SECONDS_TO_MEASURE="$seconds" WORK="$work"
"$tribe" "$game" >/dev/null

xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -euo pipefail -c '
  "$GAME" >"$WORK/game.out" 2>&1 &
  pid=$!
  ticks() { awk "{print \$14 + \$15}" "/proc/$pid/stat"; }
  # The splash and the loading screen come first; the island after about ten seconds.
  sleep 15
  hz=$(getconf CLK_TCK)
  before=$(ticks)
  sleep "$SECONDS_TO_MEASURE"
  after=$(ticks)
  kill $pid
  wait $pid || true
  awk -v t=$((after - before)) -v hz="$hz" -v s="$SECONDS_TO_MEASURE" \
    "BEGIN { printf \"cpu_use: %.1f %% of one core over %d s on the main screen\\n\", 100 * t / hz / s, s }"
'
