#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, under AddressSanitizer and UBSan,
# into build-fuzz/ (or $FUZZ_BUILD_DIR), then runs each one from its seed
# corpus in fuzz/corpus/ for a fixed number of runs with a fixed seed: a
# short check that repeats. FUZZ_RUNS sets the runs of each target (20000).
# A crash, a sanitizer report or a broken invariant fails the script; the
# input that caused it is kept in <build>/fuzz-artifacts/. Extra arguments
# go to cmake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
runs="${FUZZ_RUNS:-20000}"
bash "$root/scripts/install-deps.sh"
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is needed (Debian packages clang and libclang-rt-14-dev)" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAHJONG_SANITIZE=ON -DMAHJONG_BENCH=OFF -DMAHJONG_FUZZ=ON "$@" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_all

# Each target with its dictionary ("-": none) and its longest input; the
# message streams are kept short so that the runs stay quick.
targets=(
  "fuzz_message_text message_text.dict 4096"
  "fuzz_scenario scenario.dict 4096"
  "fuzz_model_messages - 1024"
  "fuzz_game_client - 1024"
  "fuzz_resource_info xml.dict 4096"
  "fuzz_fan_names xml.dict 4096"
  "fuzz_window_figures - 1024"
)
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
failed=0
for entry in "${targets[@]}"; do
  read -r name dict maxlen <<<"$entry"
  binary="$build/bin/$name"
  if [ ! -x "$binary" ]; then
    echo "== $name: not built (a library it needs is missing)"
    continue
  fi
  # New inputs go to a scratch folder; the committed corpus is only read.
  scratch="$build/fuzz-scratch/$name"
  rm -rf "$scratch"
  mkdir -p "$scratch"
  args=(-runs="$runs" -seed=1 -max_len="$maxlen" -timeout=25 -max_total_time=120
        -artifact_prefix="$artifacts/$name-")
  [ "$dict" = "-" ] || args+=(-dict="$root/fuzz/dict/$dict")
  start=$SECONDS
  if "$binary" "${args[@]}" "$scratch" "$root/fuzz/corpus/$name" >"$build/$name.log" 2>&1; then
    echo "== $name: passed, $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$build/$name.log" | tail -n 1)"
  else
    echo "== $name: FAILED after $((SECONDS - start)) s; the end of $build/$name.log:"
    tail -n 40 "$build/$name.log"
    failed=1
  fi
done
exit "$failed"
