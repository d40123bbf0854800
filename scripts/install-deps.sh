#!/usr/bin/env bash
# Installs, from Debian's registry, everything the build, the tests and the
# demonstration need. Runs apt-get as root (through sudo when not root).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev libx11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth fonts-liberation fontconfig
  time
  locales
  libfreetype-dev
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
