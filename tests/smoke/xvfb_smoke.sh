#!/usr/bin/env bash
# The real game under Xvfb: it opens its window and shows its frames (the
# window shows the frame the engine presented); the splash gives way to the
# loading screen and that to the title, each seen on the window as the game's
# own picture; a second copy ends at once with 0 while the first runs on; from
# the title, clicked with the real pointer, the help pages and the credits and
# back to the title, then Play, a tribe name typed, the three intro pages (a
# click on each, Yes on the last) into the game, whose main screen shows its
# HUD round an island view that moves; the window's close command ends the
# game with 0, the tribe and the settings saved in the documents folder; a
# second run starts on the same tribe's main screen, where a villager is
# dragged with the real mouse onto the ocean and, as the tribe saved at the
# close tells, learns to fish; then the villager detail, technologies and
# puzzles screens (with the statistics dialog) are opened by keys and clicks
# and left again, last the overview map, where a press returns to the main
# screen with the camera pointed there. The last line says how long the title
# took to show.
#   xvfb_smoke.sh <game binary> <x11 checker> <tribe probe>
set -euo pipefail
game=$(readlink -f "$1")
check=$(readlink -f "$2")
probe=$(readlink -f "$3")
source "$(dirname "$(readlink -f "$0")")/environment.sh"
images="$(dirname "$game")/images"
export GAME="$game" CHECK="$check" PROBE="$probe" WORK="$work" IMAGES="$images"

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
  "$CHECK" --title "Tiwara: Sundrift" --wait-for "$IMAGES/kh2_boxshot.jpg" --share 0.65 \
      --timeout-ms 30000 --save "$WORK/title.png" || fail "no title"
  title_ms=$(( ($(date +%s%N) - started) / 1000000 ))

  # A second copy: exits 0 at once and leaves the first running (after the
  # short start, so that it cannot take the time the splash and loading show).
  if ! timeout 10 "$GAME" >"$WORK/second.out" 2>&1; then
    cat "$WORK/second.out"; fail "the second copy did not end with 0"
  fi
  kill -0 $first || fail "the first copy ended"

  see() { "$CHECK" --title "Tiwara: Sundrift" --timeout-ms 30000 "$@"; }
  window=$(xdotool search --name "^Tiwara: Sundrift$" | head -1)
  [ -n "$window" ] || fail "xdotool finds no game window"
  # A click with the real pointer at a point of the window.
  click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1 || fail "xdotool could not click"; sleep 0.2; }

  click 205 325
  see --wait-for "$IMAGES/help1.jpg" --at 80,46 --share 0.95 --save "$WORK/help.png" || fail "Help shows no help page"
  click 202 580
  see --wait-for "$IMAGES/credits.jpg" --at 80,46 --share 0.95 || fail "Credits shows no credits"
  click 395 579
  see --wait-for "$IMAGES/help1.jpg" --at 80,46 --share 0.95 || fail "the left arrow does not lead back from the credits"
  click 69 580
  see --wait-for "$IMAGES/kh2_boxshot.jpg" --share 0.65 || fail "Menu does not lead back to the title"

  # Play without a tribe asks for its name: typed on the keyboard, Enter.
  click 205 205
  sleep 1
  xdotool type --delay 60 "Reef" && xdotool key Return || fail "xdotool could not type"
  see --wait-for "$IMAGES/intro1_bg.jpg" --share 0.85 --save "$WORK/intro1.png" || fail "naming the tribe shows no first intro page"
  click 400 100
  see --wait-for "$IMAGES/intro2_bg.jpg" --share 0.85 || fail "a click does not turn the first intro page"
  click 400 100
  see --wait-for "$IMAGES/intro3_bg.jpg" --share 0.8 || fail "a click does not turn the second intro page"
  sleep 1  # the question comes with the last frame of the fade
  click 283 568
  # The new tribe on the main screen: the HUD round the island view (its captions, values and
  # buttons cover some of the HUD), and the view below the tutorial message at its top moves.
  see --wait-for "$IMAGES/main_BG.png" --share 0.7 --save "$WORK/main.png" || fail "Yes does not lead to the main screen"
  see --changing 205,160,590,320 --timeout-ms 10000 || fail "the island view does not move"
  see --close || fail "no window to close"

  for i in $(seq 100); do kill -0 $first 2>/dev/null || break; sleep 0.1; done
  if kill -0 $first 2>/dev/null; then fail "the close command did not end the game"; fi
  if ! wait $first; then fail "the game did not end with 0"; fi
  saves="$HOME/Documents/ZOV/tiwara"
  [ -s "$saves/Orvia20.zov" ] || fail "no settings file in the documents folder"
  grep -q Reef "$saves/Orvia21.zov" || fail "the named tribe was not saved in slot 1"

  # Again: the game in progress comes back (no title), the same tribe in its slot, readied by
  # the probe: paused, so that nobody walks off, and no tutorial message in the way.
  read -r cornerX cornerY oceanX oceanY < <("$PROBE" "$GAME" prepare) || fail "the saved tribe could not be readied"
  "$GAME" >"$WORK/first.out" 2>&1 &
  first=$!
  see --wait-for "$IMAGES/loading.jpg" --veil 0.6 --share 0.75 --timeout-ms 60000 || fail "no loading screen the second time"
  see --wait-for "$IMAGES/main_BG.png" --share 0.7 || fail "the game in progress does not come back on the main screen"
  window=$(xdotool search --name "^Tiwara: Sundrift$" | head -1)
  [ -n "$window" ] || fail "xdotool finds no game window the second time"
  # D and Escape: the detail screen of the last villager and back; the view follows it until it
  # stands inside the view.
  sleep 1
  xdotool key --window "$window" d sleep 2 key --window "$window" Escape || fail "xdotool could not press keys"
  sleep 20
  # A villager found by clicking over the view until the HUD shows a name. The HUD shows the
  # name of the last villager at first, so the first click is a miss only once the name goes; a name
  # that lights only after the next point was tried belongs to the point before.
  found=""
  previous=""
  name=330,488,330,18
  for y in 412 77 300 190 245 135 355; do
    for x in 755 265 515 480 550 445 585 410 620 375 655 340 690 305 725; do
      if [ -n "$previous" ] && ! "$CHECK" --title "Tiwara: Sundrift" --unlit $name --timeout-ms 1000; then
        found=$previous; break 2
      fi
      xdotool mousemove --window "$window" "$x" "$y" click 1 || fail "xdotool could not click"
      if [ -z "$previous" ]; then
        "$CHECK" --title "Tiwara: Sundrift" --unlit $name --timeout-ms 3000 || { found="$x $y"; break 2; }
      elif "$CHECK" --title "Tiwara: Sundrift" --lit $name --timeout-ms 300; then
        found="$x $y"; break 2
      fi
      previous="$x $y"
    done
  done
  [ -n "$found" ] || fail "no villager found in the view"
  read -r pressX pressY <<<"$found"
  # Pressed, moved 12 pixels (lifted), held at the edge of the view until it has scrolled to a
  # west corner of the island, then over the ocean, and let go there.
  xdotool mousemove --window "$window" "$pressX" "$pressY" sleep 0.3 mousedown 1 sleep 0.3 \
      mousemove --window "$window" $((pressX + 12)) "$pressY" sleep 0.3 \
      mousemove --window "$window" "$cornerX" "$cornerY" sleep 35 \
      mousemove --window "$window" "$oceanX" "$oceanY" sleep 0.5 mouseup 1 || fail "xdotool could not drag"
  # The drop has been handled once the HUD tells what the villager does (the lift emptied it), before
  # the close, which would put a villager still held down without a drop.
  "$CHECK" --title "Tiwara: Sundrift" --lit 330,544,330,18 --timeout-ms 30000 ||
    fail "the villager let go over the ocean shows no action on the HUD"
  # The other screens, each seen by its picture and left for the main screen again: the
  # villager detail by the Detail button of the HUD and Done, the technologies by T and Escape,
  # the puzzles by the Puzzles button with the statistics opened over them and closed by OK,
  # Done; last the overview by M and a press on the map, which points the camera there.
  # shows <what> click:X,Y|key:NAME <picture> <share> [checker options]: the real click or key
  # press, then the window shows the picture.
  shows() {
    case $2 in
      click:*) IFS=, read -r x y <<<"${2#click:}"; click "$x" "$y" ;;
      key:*) xdotool key "${2#key:}" || fail "xdotool could not press ${2#key:}" ;;
    esac
    see --wait-for "$IMAGES/$3" --share "$4" "${@:5}" || fail "$1 does not show $3"
  }
  shows Detail click:735,502 VD_BG_2.png 0.8
  shows "Done on the villager detail" click:68,579 main_BG.png 0.7
  shows T key:t tech_bg.jpg 0.7
  shows "Escape on the technologies" key:Escape main_BG.png 0.7
  shows Puzzles click:138,375 puzzles_bg.png 0.7
  # The dialog seen by its OK button (the puzzles under it veiled and covered), then gone.
  shows Statistics click:200,579 popup_button1.png 0.75 --cells 3 --at 261,420
  shows OK click:316,438 puzzles_bg.png 0.7
  shows "Done on the puzzles" click:68,579 main_BG.png 0.7
  shows M key:m overview_bg.jpg 0.8
  shows "A press on the overview map" click:400,270 main_BG.png 0.7
  see --close || fail "no window to close the second time"
  for i in $(seq 100); do kill -0 $first 2>/dev/null || break; sleep 0.1; done
  if ! wait $first; then fail "the second run did not end with 0"; fi
  grep -q Reef "$saves/Orvia21.zov" || fail "the tribe did not survive the second run"
  grep -q Reef "$saves/Orvia20.zov" || fail "the settings no longer name the tribe"
  fishing=$("$PROBE" "$GAME" fishing) || fail "the tribe could not be read after the drag"
  [ "$fishing" = 1 ] || fail "the villager dragged onto the ocean was not taught to fish ($fishing fishing)"
  # The press at (400, 270) of the map: ((400 - 190) x 4 - 500, (270 - 62) x 4 - 237).
  camera=$("$PROBE" "$GAME" camera) || fail "the tribe could not be read after the overview"
  [ "$camera" = "340 595" ] || fail "the press on the overview map did not point the camera there ($camera)"
  echo "smoke: frames shown, splash, loading and title seen, second copy refused, help, credits, a tribe named by typing and the intro pages clicked through to its main screen with a moving island view, closed by the close command, the tribe saved and kept by a second run that starts on the main screen, where a villager dragged onto the ocean learns to fish, the villager detail, technologies, puzzles with their statistics and overview screens are visited by keys and clicks, and a press on the map points the camera there; the title showed ${title_ms} ms after the start"
'
