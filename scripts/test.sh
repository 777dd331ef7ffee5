#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs every test.
#   --sanitize   build in build-asan with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-asan"
  # The benchmarks measure nothing useful under the sanitizers; skipping them saves build time.
  flags=(-DCMAKE_BUILD_TYPE=Debug -DMT_SANITIZE=ON -DMT_BUILD_BENCH=OFF)
fi
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build"
# Render tests draw offscreen; sound tests need no device.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
