#!/usr/bin/env bash
# Builds the game (installing what it needs) and starts it. Arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target monster-truck
exec "$root/build/app/monster-truck" "$@"
