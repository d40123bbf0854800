#!/usr/bin/env bash
# Builds the whole tree with ThreadSanitizer into build-tsan/ (or
# $TSAN_BUILD_DIR) and runs every test under it, among them every scenario
# of devhost/scenarios/ and tests/e2e/scenarios/ played by the development
# host with windows. Any report fails its test. GUI tests need a display: the
# suite runs under Xvfb when there is none. Extra arguments go to cmake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# GTK's accessibility bridge has nothing to do under Xvfb; off, as for the
# other sanitizers.
export NO_AT_BRIDGE=1
# The first report ends the process with the sanitizer's exit code, 66, which
# no test and no run of the host expects. The suppressions name toolkit
# libraries only (see the file). Options given by the caller come last and
# win: TSAN_OPTIONS=halt_on_error=0 counts every report of a run.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$root/scripts/sanitizer/tsan.supp ${TSAN_OPTIONS:-}"
# -O1 keeps the reports' stacks whole at a speed the suite can bear; line
# tables are all a stack needs.
bash "$root/scripts/suite.sh" "${TSAN_BUILD_DIR:-$root/build-tsan}" -DMAHJONG_TSAN=ON -DMAHJONG_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "$@"
