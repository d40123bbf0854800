#!/usr/bin/env bash
# Installs what is needed, builds, and plays the demonstration game in the
# development host against the module, with its windows (under Xvfb when
# there is no display): a ring-game seat from the buy-in and the waiting list
# through one whole game to the end of its table session
# (devhost/scenarios/demo.scn, ring.scn with pictures). Prints what happens,
# the seats as the table gave them to its background movie and the game's
# text log, and saves the pictures into the demonstration folder
# (DEMO_DIR, default build/demo):
#   frame.png          the screen when the deal has played
#   table-midgame.png  the table frame after the user's ting
#   result-window.png  the screen after the win, the result window up
# and tells, for each, whether it shows the same pixels as its copy in docs/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${DEMO_DIR:-$build/demo}"
bash "$root/scripts/install-deps.sh"
BUILD_DIR="$build" bash "$root/scripts/build.sh"

# A fresh folder, so that the game's log is 90001.txt and not a second run's
# "_recover" file, and no picture is an old one.
rm -rf "$out"
mkdir -p "$out"
run=()
# -noreset: an X server resets when its last client leaves and refuses the
# clients that connect meanwhile; parallel tests come and go all the time.
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
status=0
(cd "$out" && "${run[@]}" "$build/bin/mahjong-host" \
  --scenario "$root/devhost/scenarios/demo.scn" \
  --set GameLog=on \
  --log-dir "$out/logs") || status=$?

echo
echo "== the seats, as the table drew them (its background movie's last profiles)"
# Each argument is quoted, with its own quotes and backslashes escaped.
arg='"(([^"\\]|\\.)*)"'
grep -oE "showProfile\($arg, \"[0-3]\", .*" "$out/logs/host.log" | tail -4 |
  sed -E "s/showProfile\\($arg, \"([0-3])\", $arg, $arg, $arg.*/seat \\3: \\4 (\\6), \\8 chips/" | sort || true

for log in "$out"/logs/games/*.txt; do
  [ -e "$log" ] || continue
  echo
  echo "== game log $log"
  cat "$log"
done

echo
pictures=(frame.png:frame.png midgame-table.png:table-midgame.png result.png:result-window.png)
for pair in "${pictures[@]}"; do
  shot="$out/shots/${pair%%:*}"
  if [ -e "$shot" ]; then
    cp "$shot" "$out/${pair##*:}"
    # Told, never failed: fonts and themes may draw otherwise elsewhere.
    echo "picture: $("$build/bin/mahjong_picturecompare" "$out/${pair##*:}" "$root/docs/${pair##*:}" 2>&1)"
  else
    echo "picture missing: $shot" >&2
    status=1
  fi
done
echo "module log: $out/logs/host.log"
echo "pictures saved in $out"
exit "$status"
