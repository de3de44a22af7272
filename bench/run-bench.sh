#!/usr/bin/env bash
# The full benchmark: installs the peer engine and valgrind when they are missing, runs
# karvo-bench --json RUNS times (default 3) and prints every run's JSON object and the
# min/median/max of each figure over the runs.
#   bench/run-bench.sh [BUILD_DIR] [RUNS]      (BUILD_DIR default: build/release)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/release}"
runs="${2:-3}"
bench="$build/bin/karvo-bench"

missing=()
command -v love >/dev/null || missing+=(love)
command -v valgrind >/dev/null || missing+=(valgrind)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ -x "$bench" ] || { echo "no $bench: build first (cmake --build $build --target karvo-bench)" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for i in $(seq 1 "$runs"); do
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bench" --json | tee "$out/run$i.json"
done
"$bench" --summarize "$out"/run*.json
