#!/usr/bin/env bash
# Installs what is needed, builds, and plays the demonstration scenario in the
# development host, printing what happens.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
BUILD_DIR="$build" bash "$root/scripts/build.sh"
exec "$build/bin/mahjong-host" --headless \
  --scenario "$root/devhost/scenarios/example.scn" \
  --module "$build/bin/libmahjong_testmodule.so" \
  --log-dir "$build/demo-logs"
