#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz) and runs each one for a bounded
# time, several at once. A crash, a sanitizer report, a leak, a time-out or a
# broken promise of a reader fails the run; the input that caused it is kept in
# build/fuzz/findings/<target>/ and the target's output in build/fuzz/logs/.
#
# scripts/fuzz.sh [seconds per target, default 20] [target...]
# FUZZ_JOBS: how many targets run at once (default: all, at most the cores).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
shift || true
all=(save_container tribe_record settings_record villager_record png jpeg bmp ini score_reply address)
targets=("${@:-${all[@]}}")
cores="$(nproc)"
jobs="${FUZZ_JOBS:-$(( cores < ${#targets[@]} ? cores : ${#targets[@]} ))}"
build=build/fuzz

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZOV_FUZZ=ON -DZOV_BUILD_TESTS=OFF -DZOV_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_targets -j"$(( cores < 6 ? cores : 6 ))"

# Seeds: the generated ones, then the small hand-made ones kept in the tree.
rm -rf "$build/seeds" "$build/logs" "$build/findings"
"$build/fuzz/fuzz_seeds" "$build/seeds"
cp -r fuzz/seeds/. "$build/seeds/"
mkdir -p "$build/logs"

run_one() {
  local target="$1" seconds="$2" build="$3"
  mkdir -p "$build/corpus/$target" "$build/findings/$target" "$build/seeds/$target"
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
      "$build/corpus/$target" "$build/seeds/$target" >"$build/logs/$target.log" 2>&1; then
    echo "fuzz $target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" |
      grep -o '[0-9]*$') runs, no finding"
  else
    echo "fuzz $target: FINDING, see $build/logs/$target.log and $build/findings/$target/"
    return 1
  fi
}
export -f run_one

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build" || true
failed=0
for target in "${targets[@]}"; do
  if ! grep -q '^Done [0-9]* runs' "$build/logs/$target.log" || [ -n "$(ls -A "$build/findings/$target")" ]; then
    failed=$((failed + 1))
    echo "---- $target"
    grep -E -m5 'ERROR|SUMMARY|broken promise|runtime error' "$build/logs/$target.log" || tail -20 "$build/logs/$target.log"
  fi
done
echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
