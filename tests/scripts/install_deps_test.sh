#!/usr/bin/env bash
# scripts/install-deps.sh against stand-ins for dpkg-query, apt-get and sudo:
# with nothing missing it says nothing; when it installs it prints one line and
# keeps apt's output in a log; when apt fails it prints that output and ends
# with apt's status.
#   install_deps_test.sh <install-deps.sh>
set -euo pipefail
script=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/tmp"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
[ "${FAKE_INSTALLED:-0}" = 1 ] && echo "install ok installed"
exit 0
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
for i in $(seq 50); do echo "apt-get $1: progress line $i"; done
if [ "$1" = install ] && [ "${FAKE_APT_STATUS:-0}" != 0 ]; then
  echo "E: Unable to locate package nothing-like-it" >&2
  exit "$FAKE_APT_STATUS"
fi
exit 0
STUB
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
run() { env PATH="$work/bin:$PATH" TMPDIR="$work/tmp" "$@" "$script" >"$work/out" 2>&1; }
fail() { echo "FAIL: $1"; echo "it printed:"; cat "$work/out"; exit 1; }

run FAKE_INSTALLED=1 || fail "nothing missing: it did not end with 0"
[ ! -s "$work/out" ] || fail "nothing missing: it printed something"

run || fail "an install that works: it did not end with 0"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "an install that works: not one line"
grep -q '^Installing [0-9]* Debian packages' "$work/out" || fail "an install that works: no line saying so"
log=$(ls "$work/tmp"/*.log)
grep -q "apt-get install: progress line 50" "$log" || fail "apt's output is not in the log $log"

status=0
run FAKE_APT_STATUS=100 || status=$?
[ "$status" -eq 100 ] || fail "a failing install ended with $status, not apt's 100"
grep -q "progress line 50" "$work/out" || fail "a failing install: apt's output was not printed"
grep -q "Unable to locate package" "$work/out" || fail "a failing install: apt's errors were not printed"
echo "install-deps: quiet when nothing is missing, one line when it installs, apt's output and status when it fails"
