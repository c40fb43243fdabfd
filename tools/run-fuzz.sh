#!/usr/bin/env bash
# Builds the fuzz harnesses in tests/fuzz with clang (libFuzzer, AddressSanitizer, UBSan) and
# runs each for a bounded time on a copy of its seeds.
#   tools/run-fuzz.sh [SECONDS_PER_HARNESS] [HARNESS...]     (default 60 s, every harness)
# Exits non-zero when a harness finds a crash; its input is kept in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
jobs=${JOBS:-$(nproc)}
if ! command -v clang++ >/dev/null; then
  echo "run-fuzz: clang++ is not installed; nothing to do" >&2
  exit 0
fi

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVE_SANITIZE=ON \
  -DZEVE_FUZZ=ON -DZEVE_BUILD_TESTS=OFF -DZEVE_BUILD_BENCH=OFF >/dev/null

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do harnesses+=("$(basename "$f" .cpp)"); done
fi
cmake --build "$build" -j "$jobs" --target "${harnesses[@]}"

status=0
mkdir -p "$build/findings"
for h in "${harnesses[@]}"; do
  corpus="$build/corpus/$h"
  mkdir -p "$corpus"
  [ -d "tests/fuzz/seeds/$h" ] && cp -n "tests/fuzz/seeds/$h"/* "$corpus"/ 2>/dev/null || true
  echo "== $h for ${seconds}s"
  if ! "$build/bin/$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$build/findings/$h-" -print_final_stats=1 "$corpus" 2>"$build/$h.log"; then
    echo "$h found a fault; see $build/$h.log and $build/findings/"
    tail -40 "$build/$h.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|Done " "$build/$h.log" | tail -2 || true
  fi
done
exit $status
