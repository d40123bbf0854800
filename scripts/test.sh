#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test. GUI tests (label
# "gui") need a display: the whole suite runs under Xvfb when there is none.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
BUILD_DIR="$build" bash "$root/scripts/build.sh"
cd "$build"
run=()
# -noreset: an X server resets when its last client leaves and refuses the
# clients that connect meanwhile; parallel tests come and go all the time.
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
"${run[@]}" ctest -j"$(nproc)" --output-on-failure
