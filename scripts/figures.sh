#!/usr/bin/env bash
# The game's figures in one run, printed as one Markdown table (the README's
# "Figures" section is this table): a Release build's benchmarks, the headless
# play-through's pace, and the real binary under Xvfb for the start-up and the
# resident memory on the main screen. Not a test: a measurement; run it on an
# idle machine.
#   scripts/figures.sh            (BUILD=build/release, JOBS=6)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD:-build/release}
jobs=${JOBS:-6}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
targets=(tiwara assets main_screen_bench village_bench zov_new_tribe zov_x11_check playthrough_tests)
[ -f bench/life_tick_bench.cpp ] && targets+=(life_tick_bench)
cmake --build "$build" -j"$jobs" --target "${targets[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rows=()
row() { rows+=("| $1 | $2 |"); }

# A benchmark's median real time per iteration, in microseconds.
median_us() {
  "$build/bench/$1" --benchmark_filter="^$2\$" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("aggregate_name") == "median":
        print("%.0f" % (b["real_time"] * scale[b["time_unit"]]))
'
}

frame=$(median_us main_screen_bench BM_MainScreenFrame)
row "Main screen, one whole frame with 256 villagers (update and draw)" "${frame} µs ($(( 33333 / (frame > 0 ? frame : 1) )) frames in one 1/30 s)"
village=$(median_us village_bench BM_VillageUpdate)
row "Village update, one frame of 256 villagers" "${village} µs"
if [ -x "$build/bench/life_tick_bench" ]; then
  tick=$(median_us life_tick_bench BM_LifeTickAfterLongestAbsence)
  row "Life tick after the longest absence (the whole catch-up)" "${tick} µs"
  pace=$("$build/bench/life_tick_bench" --benchmark_filter='^BM_IslandSecond$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("aggregate_name") == "median":
        print("%.0f" % b["game_s_per_s"])
')
  row "Island simulation without drawing, 100 villagers (village, life ticks, emitters)" "${pace} x real time"
else
  row "Life tick after the longest absence" "no benchmark yet (comes with the catch-up)"
fi

# The headless play-through: game seconds against wall seconds, from its last report line.
export ZOV_NO_MESSAGEBOX=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd "$work" && "$root/$build/tests/playthrough_tests" --gtest_filter='Play.ANewTribe*' >"$work/play.out" 2>&1) ||
  { cat "$work/play.out"; exit 1; }
pace=$(grep '^\[playthrough\]' "$work/play.out" | tail -1 |
  sed -E 's/.*game clock ([0-9]+) s .*wall ([0-9.]+) s.*/\1 \2/' |
  awk '{ printf "%d game s in %.1f wall s: %.0f x real time", $1, $2, $1 / $2 }')
row "Headless game, the shell with every frame drawn (the play-through's first stage)" "$pace"

# The real binary under Xvfb, each run in a home of its own.
unset SDL_VIDEODRIVER
export ASAN_OPTIONS=detect_leaks=0
game=$(readlink -f "$build/tiwara")
check=$(readlink -f "$build/tests/zov_x11_check")
images="$(dirname "$game")/images"
fresh_home() {
  rm -rf "$work/home" "$work/run"
  mkdir -p "$work/home" "$work/run"
  chmod 700 "$work/run"
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
}
export GAME="$game" CHECK="$check" WORK="$work" IMAGES="$images"

fresh_home
startup=$(xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -euo pipefail -c '
  started=$(date +%s%N)
  ZOV_DUMP_FRAME="1:$WORK/first.png" "$GAME" >"$WORK/start.out" 2>&1 &
  pid=$!
  for i in $(seq 3000); do [ -e "$WORK/first.png" ] && break; sleep 0.005; done
  shown=$(date +%s%N)
  kill $pid; wait $pid 2>/dev/null || true
  echo $(( (shown - started) / 1000000 ))
')
row "Start-up to the first frame shown (real binary, Xvfb)" "${startup} ms"

fresh_home
"$build/tests/zov_new_tribe" "$game" >/dev/null
memory=$(xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -euo pipefail -c '
  "$GAME" >"$WORK/memory.out" 2>&1 &
  pid=$!
  "$CHECK" --title "Tiwara: Sundrift" --wait-for "$IMAGES/main_BG.png" --share 0.7 --timeout-ms 60000 >&2 ||
    { cat "$WORK/memory.out" >&2; exit 1; }
  sleep 10  # the island lives a while
  awk "/^VmRSS|^VmHWM/ { printf \"%s %d \", \$1, \$2 / 1024 }" /proc/$pid/status
  kill $pid; wait $pid 2>/dev/null || true
')
rss=$(echo "$memory" | sed -E 's/.*VmRSS: ([0-9]+).*/\1/')
peak=$(echo "$memory" | sed -E 's/.*VmHWM: ([0-9]+).*/\1/')
row "Resident memory on the main screen (real binary, Xvfb)" "${rss} MiB (peak ${peak} MiB)"

echo "Measured $(date -u +%Y-%m-%d) on $(nproc) cores ($(uname -m)), Release build:"
echo
echo "| Figure | Value |"
echo "|---|---|"
printf '%s\n' "${rows[@]}"
