#!/usr/bin/env bash
# Runs each libFuzzer target of tests/fuzz for SECONDS (default 60), one per
# core at a time, on a scratch copy of its seed corpus tests/fuzz/corpus/NAME/,
# so the inputs the fuzzer finds never land in the repository. The targets come from BUILD_DIR
# when given (a clang tree configured with -DHENGMU_SANITIZE=ON, as
# scripts/test.sh makes it), else they are built with clang into build-fuzz/
# (the core library and the targets only). Prints per target the inputs
# executed, the seconds and the crashes; exits non-zero when a target
# crashed. Crashing inputs stay in BUILD/runs/NAME/crashes/; rerun one with
# BUILD/fuzz/fuzz_NAME FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${2:-}"
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS] [BUILD_DIR]" >&2; exit 2; }

if [ -z "$build" ]; then
  build=build-fuzz
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DHENGMU_FUZZ=ON \
    -DHENGMU_WERROR=ON >/dev/null
  cmake --build build-fuzz -j"$(nproc)" >/dev/null
fi

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# One target per core at a time; each prints its line when all are done, in
# the order of the corpora.
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

fuzz_one() {
  local name=$1 corpus=$2
  local bin=$build/fuzz/fuzz_$name run=$build/runs/$name
  if [ ! -x "$bin" ]; then
    echo "$name: no target $bin" >"$results/$name.err"
    echo fail >"$results/$name.status"
    return
  fi
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/crashes"
  cp "$corpus"* "$run/corpus/"
  # A dictionary tests/fuzz/NAME.dict gives the fuzzer the words of its input.
  local dict=()
  [ -f "tests/fuzz/$name.dict" ] && dict=(-dict="tests/fuzz/$name.dict")
  local start=$SECONDS status=0
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$run/crashes/" "$run/corpus" >"$run/log" 2>&1 || status=$?
  local took=$((SECONDS - start))
  local inputs crashes
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -1)
  crashes=$(find "$run/crashes" -type f | wc -l)
  if [ "$status" -ne 0 ] && [ "$crashes" -eq 0 ]; then crashes=1; fi
  printf '%-14s %12s %8s %8s\n' "$name" "${inputs:-?}" "$took" "$crashes" >"$results/$name.line"
  if [ "$crashes" -ne 0 ]; then
    echo fail >"$results/$name.status"
    {
      echo "--- $name: what failed, then the end of $run/log"
      grep -a -m 5 -E 'property failed|ERROR:|runtime error' "$run/log" || true
      tail -n 12 "$run/log"
    } >"$results/$name.err"
  fi
}

names=()
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  names+=("$name")
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n; done
  fuzz_one "$name" "$corpus" &
done
wait

failed=0
printf '%-14s %12s %8s %8s\n' target inputs seconds crashes
for name in "${names[@]}"; do
  [ -f "$results/$name.line" ] && cat "$results/$name.line"
  [ -f "$results/$name.err" ] && cat "$results/$name.err" >&2
  [ -f "$results/$name.status" ] && failed=1
done
exit "$failed"
