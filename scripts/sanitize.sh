#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ (or $ASAN_BUILD_DIR) and runs every test under them; any
# report fails its test. GUI tests need a display: the suite runs under Xvfb
# when there is none. Extra arguments go to cmake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# GTK's accessibility bridge keeps its D-Bus connection buffers until the
# process ends; it has nothing to do under Xvfb, so it stays off.
export NO_AT_BRIDGE=1
# fontconfig's caches are freed only by FcFini, which nothing calls: see the
# suppressions file.
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Line tables are all a sanitizer's stack trace needs; full debug information
# would triple the tree's size on disk.
bash "$root/scripts/suite.sh" "${ASAN_BUILD_DIR:-$root/build-asan}" -DMAHJONG_SANITIZE=ON -DMAHJONG_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "$@"
