#!/usr/bin/env bash
# Installs what is needed, builds, and plays the demonstration game in the
# development host against the module: a ring-game seat from the buy-in and
# the waiting list through one whole game to the end of its table session
# (devhost/scenarios/ring.scn). Prints what happens, then the game's text log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
BUILD_DIR="$build" bash "$root/scripts/build.sh"

# A fresh log folder, so that the game's log is 90001.txt and not a second
# run's "_recover" file.
logs="$build/demo-logs"
rm -rf "$logs"
status=0
"$build/bin/mahjong-host" --headless \
  --scenario "$root/devhost/scenarios/ring.scn" \
  --set GameLog=on \
  --log-dir "$logs" || status=$?

for log in "$logs"/games/*.txt; do
  [ -e "$log" ] || continue
  echo
  echo "== game log $log"
  cat "$log"
done
echo
echo "module log: $logs/host.log"
exit "$status"
