#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a while.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60 s, every target)
# A finding fails the run; its input is left in build/fuzz/findings/TARGET/.
# The corpus each target grows is kept in build/fuzz/corpus/TARGET/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
scripts/install-deps.sh clang-19 libclang-rt-19-dev
build=build/fuzz
CC=clang-19 CXX=clang++-19 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DTM_SANITIZE=ON -DTM_FUZZ=ON -DTM_BUILD_BENCH=OFF > /dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
failed=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  seeds=("tests/fuzz/seeds/$target")
  [ -d ../shared/corpus ] && seeds+=(../shared/corpus/*/)
  echo "== $target: $seconds s"
  if ! "$build/tests/fuzz/$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=30 \
       -rss_limit_mb=4096 -max_len=262144 -print_final_stats=1 -artifact_prefix="$findings/" \
       > "$build/$target.log" 2>&1; then
    echo "FINDING in $target (input in $findings/):"
    tail -n 40 "$build/$target.log"
    failed=1
  else
    grep -E "stat::number_of_executed_units|cov:|corp:" "$build/$target.log" | tail -n 3
  fi
done
exit $failed
