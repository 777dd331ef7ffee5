#!/usr/bin/env bash
# Peak resident memory of the game in each way it draws: a race offscreen and in an X window
# (Xvfb), at the default device tier and low-memory ones, the profile race drawn offscreen, and
# the menu. Races end with a screenshot at 20 s of game time (one is also stopped without one).
# Prints one line per way: MB, then the way.
#   scripts/memory.sh [path/to/monster-truck]   (default: build/app/monster-truck)
# Needs /usr/bin/time (package time) and xvfb-run (package xvfb).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/app/monster-truck}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# Runs the game with a fresh save (under `cut_off`, when set); prints the peak resident set in MB.
cut_off=()
peak() {
  rm -f "$work"/save.db*
  "$@" /usr/bin/time -f '%M' -o "$work/rss" "${cut_off[@]}" "$game" --save-file "$work/save.db" "${game_args[@]}" \
    >/dev/null 2>&1 || [ ${#cut_off[@]} -gt 0 ] || { echo "failed: $* ${game_args[*]}" >&2; return 1; }
  echo $(( $(tail -1 "$work/rss") / 1024 ))
}

offscreen=(env SDL_VIDEODRIVER=offscreen)
window=(xvfb-run -a -s "-screen 0 1280x720x24" env -u SDL_VIDEODRIVER)
race=(--play race:19 --autopilot --screenshot "$work/shot.png" --at 20)

report() { printf '%6s MB  %s\n' "$1" "$2"; }
game_args=("${race[@]}");                    report "$(peak "${offscreen[@]}")" "race, offscreen"
game_args=("${race[@]}" --memory-mb 512);    report "$(peak "${offscreen[@]}")" "race, offscreen, --memory-mb 512 (tier 1)"
game_args=("${race[@]}");                    report "$(peak "${window[@]}")" "race, X window (this machine's tier)"
game_args=(--play race:19 --autopilot); cut_off=(timeout -s TERM 22)
report "$(peak "${window[@]}")" "race, X window, no screenshot (stopped after 22 s)"; cut_off=()
game_args=("${race[@]}" --memory-mb 2048);   report "$(peak "${window[@]}")" "race, X window, --memory-mb 2048 (tier 1)"
game_args=("${race[@]}" --memory-mb 512);    report "$(peak "${window[@]}")" "race, X window, --memory-mb 512 (tier 1)"
game_args=(--profile-laps 1 --render);       report "$(peak "${offscreen[@]}")" "--profile-laps 1 --render"
game_args=(--scene 1 --screenshot "$work/shot.png" --at 10); report "$(peak "${window[@]}")" "menu, X window"
