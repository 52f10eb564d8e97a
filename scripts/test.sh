#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every
# test, then every fuzz target for 20 seconds (FUZZ_SECONDS; 0 skips them).
# Extra arguments go to ctest (for example -L unit, or -R AppFiles).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DZOV_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test -j"$(nproc)" --output-on-failure "$@"
if [ "${FUZZ_SECONDS:-20}" != 0 ]; then
  scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
fi
