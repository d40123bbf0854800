#!/usr/bin/env bash
# Installs what is needed, builds into build/ (or $BUILD_DIR), and runs every
# test. GUI tests (label "gui") need a display: the whole suite runs under
# Xvfb when there is none.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/suite.sh" "${BUILD_DIR:-$root/build}"
