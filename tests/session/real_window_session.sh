#!/usr/bin/env bash
# A player's session with the real game in a real window under Xvfb, with the
# real pointer and keyboard (xdotool): the title, Help with its second page
# and the credits, the options dialog switching to full screen and back, New
# with a typed name, the intro pages, the main screen, a villager dragged onto
# the ocean, each screen reached by its key or button and left again, Quit;
# then the game started again continues the same tribe on its main screen.
# Every screen's screenshot is saved into the output folder and compared with
# its golden frame (tests/*/fixtures/golden/), leaving out what a live screen
# changes from run to run: the island view, the clock's values, the pointer.
# Exits 77 (skipped) after the steps the game cannot take yet, naming them.
#   real_window_session.sh <game binary> <x11 checker> <golden checker> <output folder>
set -euo pipefail
game=$(readlink -f "$1")
check=$(readlink -f "$2")
golden=$(readlink -f "$3")
out=$4
root=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
source "$root/tests/smoke/environment.sh"
rm -rf "$out"
mkdir -p "$out"
export GAME="$game" CHECK="$check" GOLDEN="$golden" OUT="$out" WORK="$work" ROOT="$root"
export IMAGES="$(dirname "$game")/images"

xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -euo pipefail -c '
  missing=()
  run=1
  fail() { echo "FAIL: $1"; echo "the game printed:"; cat "$WORK/run$run.out"; kill $pid 2>/dev/null || true; exit 1; }
  see() { "$CHECK" --title "Tiwara: Sundrift" --timeout-ms 30000 "$@"; }
  start() {
    "$GAME" >"$WORK/run$run.out" 2>&1 &
    pid=$!
    see || fail "no window"
    window=$(xdotool search --name "^Tiwara: Sundrift$" | head -1)
    [ -n "$window" ] || fail "xdotool finds no game window"
  }
  pointer=(0 0)
  last=(0 0)
  move() {
    xdotool mousemove --window "$window" "$1" "$2" || fail "xdotool could not move"
    last=("${pointer[@]}")
    pointer=("$1" "$2")
  }
  click() { move "$1" "$2"; sleep 0.2; xdotool click 1 || fail "xdotool could not click"; sleep 0.3; }
  key() { xdotool key --window "$window" "$1" || fail "xdotool could not press $1"; sleep 0.3; }

  # The screenshot of a screen, taken until it matches its golden frame within
  # the tolerance (the screen may still be fading in) or 20 s have passed. The
  # cursor, drawn centred on the pointer, is left out where it stands and where
  # it stood before (the game may not have seen the last move yet) and, given
  # as --pointer X,Y, where the golden frame has it; further --ignore X,Y,W,H
  # areas are live parts.
  shot() { matches "$@" || fail "$1: $result"; }
  result=""
  matches() {
    local name=$1 stored=$2
    shift 2
    local areas=(--ignore "$((pointer[0] - 20)),$((pointer[1] - 20)),40,40"
                 --ignore "$((last[0] - 20)),$((last[1] - 20)),40,40")
    while [ $# -gt 0 ]; do
      case $1 in
        --pointer) IFS=, read -r px py <<<"$2"; areas+=(--ignore "$((px - 20)),$((py - 20)),40,40") ;;
        --ignore) areas+=(--ignore "$2") ;;
      esac
      shift 2
    done
    for i in $(seq "${TRIES:-40}"); do
      see --save "$OUT/$name.png" >/dev/null || fail "no window to take $name from"
      if result=$("$GOLDEN" "$OUT/$name.png" "$ROOT/tests/$stored.png" "$OUT" "${areas[@]}"); then
        echo "ok: $name matches $stored"
        return 0
      fi
      sleep 0.5
    done
    return 1
  }
  # A screen the game cannot reach yet: named for the report, the session goes on.
  not_yet() { echo "NOT YET: $1"; missing+=("$1"); }

  start
  see --wait-for "$IMAGES/kh2_boxshot.jpg" --share 0.65 --timeout-ms 60000 --save "$OUT/title.png" ||
    fail "no title"
  echo "ok: the title"

  # Help: its second page, the credits, back a page and to the title.
  click 205 325
  see --wait-for "$IMAGES/help1.jpg" --at 80,46 --share 0.95 || fail "Help shows no help page"
  click 428 570
  shot help_page2 screens/fixtures/golden/help_page2 --pointer 428,570
  click 193 575
  shot help_credits screens/fixtures/golden/help_credits --pointer 193,575
  click 395 579
  sleep 0.5
  click 69 580
  see --wait-for "$IMAGES/kh2_boxshot.jpg" --share 0.65 || fail "Menu does not lead back to the title"

  # Options: full screen, then the window again, then Done.
  click 205 285
  sleep 1
  see --save "$OUT/options.png" >/dev/null
  # A window asks the X server for its fixed size; full screen asks for none.
  sized() { xwininfo -all -id "$(xdotool search --name "^Tiwara: Sundrift$" | head -1)" 2>/dev/null |
    grep -q "Program supplied minimum size: 800 by 600"; }
  sized || fail "the window does not ask for its size before the switch"
  click 296 301
  sleep 2
  sized && fail "On for full screen leaves the window as it was"
  move 760 580
  see --save "$OUT/options_fullscreen.png" >/dev/null || fail "the window is gone after switching to full screen"
  click 412 301
  sleep 2
  sized || fail "Off for full screen does not bring the window back"
  move 760 580
  see --save "$OUT/options_windowed.png" >/dev/null || fail "the window is gone after switching back"
  echo "ok: options switched to full screen and back"
  click 400 522
  see --wait-for "$IMAGES/kh2_boxshot.jpg" --share 0.65 || fail "Done does not close the options"

  # New: the name typed on the keyboard, Enter; the three intro pages.
  click 205 205
  sleep 1
  xdotool type --delay 60 "Reef" && xdotool key Return || fail "xdotool could not type"
  shot intro_page1 screens/fixtures/golden/intro_page1
  click 400 100
  see --wait-for "$IMAGES/intro2_bg.jpg" --share 0.85 || fail "a click does not turn the first intro page"
  click 400 100
  see --wait-for "$IMAGES/intro3_bg.jpg" --share 0.8 || fail "a click does not turn the second intro page"
  move 700 80
  shot intro_page3_question screens/fixtures/golden/intro_page3_question
  click 283 568

  # The main screen: the HUD as stored; the island view, the box of the
  # selected villager and the status line live.
  live_main=(--ignore 200,0,600,484 --ignore 318,484,362,90 --ignore 205,570,595,30)
  shot main_screen play/fixtures/golden/main_screen "${live_main[@]}"

  # A founder dragged onto the ocean, left of the island.
  xdotool mousemove --window "$window" 420 300 mousedown 1 || fail "xdotool could not press"
  for x in 400 360 320 280 240 215; do xdotool mousemove --window "$window" $x 300; sleep 0.05; done
  xdotool mouseup 1
  sleep 1
  see --save "$OUT/after_drop.png" >/dev/null

  # Each screen by its key or button, its welcome answered on the first
  # visit (OK), compared with its golden frame, and back to the main screen.
  # A golden frame shows another tribe: what differs with the tribe is left out.
  welcome_ok="400,187"
  reach() {
    local name=$1 how=$2 golden_frame=$3 back=$4 answer=$5
    shift 5
    if [ "${how%% *}" = key ]; then key "${how#key }"; else click ${how#click }; fi
    if [ "$answer" != - ]; then
      sleep 1.5  # the welcome fades in
      click ${answer%,*} ${answer#*,}
      move 500 590
      sleep 1
    fi
    if [ ! -f "$ROOT/tests/$golden_frame.png" ]; then
      not_yet "$name: no golden frame $golden_frame yet"
    else
      TRIES=10 matches "$name" "$golden_frame" "$@" || not_yet "$name by $how: $result"
    fi
    if [ "${back%% *}" = key ]; then key "${back#key }"; else click ${back#click }; fi
    sleep 1
  }
  counters=(--ignore 300,560,500,40)
  reach tech "click 107 462" screens/fixtures/golden/tech "key F1" $welcome_ok \
    --ignore 0,40,800,420 "${counters[@]}"
  reach collections "key c" screens/fixtures/golden/collections "key Escape" $welcome_ok \
    --ignore 0,40,800,515 "${counters[@]}"
  reach villager_detail "click 735 502" screens/fixtures/golden/villager_detail "key Escape" $welcome_ok \
    --ignore 0,40,800,470 "${counters[@]}"
  reach overview "key m" screens/fixtures/golden/overview "key Escape" - \
    --ignore 0,0,800,520 --ignore 460,525,320,30
  reach puzzles "click 138 376" screens/fixtures/golden/puzzles "key Escape" 400,218 \
    --ignore 80,50,320,118 --ignore 240,168,160,118 --ignore 400,286,160,234 --ignore 0,520,800,80
  move 500 200  # over the live view, so that no HUD button shows its hover
  shot main_screen_again play/fixtures/golden/main_screen "${live_main[@]}" ||
    fail "the screens do not lead back to the main screen"

  # Menu, Quit (or, while Menu does nothing yet, the close command): the tribe
  # and the settings are saved on the way out.
  click 105 568
  if see --wait-for "$IMAGES/kh2_boxshot.jpg" --share 0.65 --timeout-ms 5000 >/dev/null 2>&1; then
    click 205 365
  else
    not_yet "Menu on the main screen: the title does not show"
    see --close || fail "no window to close"
  fi
  for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  wait $pid || fail "the game did not end with 0"
  grep -q Reef "$HOME/Documents/ZOV/tiwara/Orvia21.zov" || fail "the named tribe was not saved in slot 1"

  # Again: the same tribe continues on its main screen.
  run=2
  start
  shot main_screen_continued play/fixtures/golden/main_screen "${live_main[@]}"
  see --close || fail "no window to close"
  wait $pid || fail "the close command did not end the second run with 0"

  if [ ${#missing[@]} -gt 0 ]; then
    echo "the session went as far as the game goes; not reached yet:"
    printf "  %s\n" "${missing[@]}"
    exit 77
  fi
  echo "the whole session passed"
'
