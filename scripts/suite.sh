#!/usr/bin/env bash
# What the test scripts share: installs what is needed, configures and builds
# into the folder given first (the arguments after it go to cmake) and runs
# every test there, $SUITE_JOBS at once (default: one a core). GUI tests
# (label "gui") need a display: the whole suite runs under Xvfb when there is
# none. The exit status is CTest's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
bash "$root/scripts/install-deps.sh"
BUILD_DIR="$build" bash "$root/scripts/build.sh" "$@"
cd "$build"
run=()
# -noreset: an X server resets when its last client leaves and refuses the
# clients that connect meanwhile; parallel tests come and go all the time.
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
"${run[@]}" ctest -j"${SUITE_JOBS:-$(nproc)}" --output-on-failure
