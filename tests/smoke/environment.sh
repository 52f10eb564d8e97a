# Sourced by the smoke scripts: a throw-away home and runtime folder, no sound
# device, error boxes on stderr only. Sets $work (removed on exit).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
# The system's X11, D-Bus and GL libraries keep memory until exit, some of them
# in modules SDL unloads first; the unit tests check the game's own memory.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export ZOV_NO_MESSAGEBOX=1 SDL_AUDIODRIVER=dummy
