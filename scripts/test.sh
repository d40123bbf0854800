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
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1280x1024x24")
"${run[@]}" ctest -j"$(nproc)" --output-on-failure
