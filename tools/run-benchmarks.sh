#!/usr/bin/env bash
# Runs every benchmark program once in a short mode and fails when any of them reports an error
# (a steady state that should allocate nothing and did, say). Timings of a short run mean little.
#   tools/run-benchmarks.sh [folder with the bench_* programs, default build/debug/bin]
set -uo pipefail
bin=${1:-build/debug/bin}
status=0
found=0
for b in "$bin"/bench_*; do
  [ -x "$b" ] || continue
  found=1
  name=$(basename "$b")
  echo "== $name"
  out=$("$b" --benchmark_min_time=0.01 2>&1)
  rc=$?
  grep -E "^BM_" <<<"$out"
  if [ $rc -ne 0 ]; then
    echo "$out" | tail -40
    echo "FAIL: $name exited with $rc"
    status=1
  elif grep -q "ERROR OCCURRED" <<<"$out"; then
    echo "FAIL: $name reported an error"
    status=1
  fi
done
[ $found = 1 ] || { echo "FAIL: no bench_* programs in $bin"; exit 1; }
exit $status
