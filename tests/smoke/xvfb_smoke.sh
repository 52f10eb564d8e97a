#!/usr/bin/env bash
# The real game under Xvfb: it opens its window and shows its frames (the
# window shows the frame the engine presented); the splash gives way to the
# loading screen and that to the title, each seen on the window as the game's
# own picture; a second copy ends at once with 0 while the first runs on; the
# window's close command ends the game with 0, its settings saved in the
# documents folder. The last line says how long the title took to show.
#   xvfb_smoke.sh <game binary> <x11 checker>
set -euo pipefail
game=$(readlink -f "$1")
check=$(readlink -f "$2")
source "$(dirname "$(readlink -f "$0")")/environment.sh"
images="$(dirname "$game")/images"
export GAME="$game" CHECK="$check" WORK="$work" IMAGES="$images"

xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -euo pipefail -c '
  fail() { echo "$1"; echo "the game printed:"; cat "$WORK/first.out"; kill $first 2>/dev/null || true; exit 1; }
  started=$(date +%s%N)
  ZOV_DUMP_FRAME="10:$WORK/frame.png" "$GAME" >"$WORK/first.out" 2>&1 &
  first=$!
  "$CHECK" --title "Tiwara: Sundrift" --timeout-ms 20000 || fail "no window"

  # The tenth frame, once its file is there (it appears whole): the start-up
  # card it shows stays for seconds more.
  for i in $(seq 200); do
    [ -s "$WORK/frame.png" ] && break
    sleep 0.1
  done
  "$CHECK" --title "Tiwara: Sundrift" --expect "$WORK/frame.png" --save "$WORK/splash.png" ||
    fail "the window does not show the frame the game presented"

  "$CHECK" --title "Tiwara: Sundrift" --wait-for "$IMAGES/loading.jpg" --veil 0.6 --share 0.75 \
      --timeout-ms 60000 --save "$WORK/loading.png" || fail "no loading screen"
  "$CHECK" --title "Tiwara: Sundrift" --wait-for "$IMAGES/kh2_boxshot.jpg" --share 0.97 \
      --timeout-ms 30000 --save "$WORK/title.png" || fail "no title"
  title_ms=$(( ($(date +%s%N) - started) / 1000000 ))

  # A second copy: exits 0 at once and leaves the first running (after the
  # short start, so that it cannot take the time the splash and loading show).
  if ! timeout 10 "$GAME" >"$WORK/second.out" 2>&1; then
    cat "$WORK/second.out"; fail "the second copy did not end with 0"
  fi
  kill -0 $first || fail "the first copy ended"
  "$CHECK" --title "Tiwara: Sundrift" --close || fail "no window to close"

  for i in $(seq 100); do kill -0 $first 2>/dev/null || break; sleep 0.1; done
  if kill -0 $first 2>/dev/null; then fail "the close command did not end the game"; fi
  if ! wait $first; then fail "the game did not end with 0"; fi
  [ -s "$HOME/Documents/ZOV/tiwara/Orvia20.zov" ] || fail "no settings file in the documents folder"
  echo "smoke: frames shown, splash, loading and title seen, second copy refused, closed by the close command, settings saved; the title showed ${title_ms} ms after the start"
'
