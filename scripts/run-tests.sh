#!/usr/bin/env bash
# Builds everything and runs every test: the release build's suite, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer (preset asan), and a short bounded run of
# every fuzz target (a small clang build in build/fuzz, when clang has libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --preset release
scripts/build.sh asan
ctest --preset asan
if command -v clang++ >/dev/null 2>&1; then
  cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build build/fuzz -j "$(nproc)"
  ctest --test-dir build/fuzz -L fuzz -j "$(nproc)" --output-on-failure
fi
