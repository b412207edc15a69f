#!/usr/bin/env bash
# Runs each libFuzzer target of tests/fuzz for SECONDS (default 60) on a
# scratch copy of its seed corpus tests/fuzz/corpus/NAME/, so the inputs the
# fuzzer finds never land in the repository. The targets come from BUILD_DIR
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
failed=0
printf '%-14s %12s %8s %8s\n' target inputs seconds crashes
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  bin=$build/fuzz/fuzz_$name
  [ -x "$bin" ] || { echo "$name: no target $bin" >&2; failed=1; continue; }
  run=$build/runs/$name
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/crashes"
  cp "$corpus"* "$run/corpus/"
  # A dictionary tests/fuzz/NAME.dict gives the fuzzer the words of its input.
  dict=()
  [ -f "tests/fuzz/$name.dict" ] && dict=(-dict="tests/fuzz/$name.dict")
  start=$SECONDS
  status=0
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$run/crashes/" "$run/corpus" >"$run/log" 2>&1 || status=$?
  took=$((SECONDS - start))
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -1)
  crashes=$(find "$run/crashes" -type f | wc -l)
  if [ "$status" -ne 0 ] && [ "$crashes" -eq 0 ]; then crashes=1; fi
  printf '%-14s %12s %8s %8s\n' "$name" "${inputs:-?}" "$took" "$crashes"
  if [ "$crashes" -ne 0 ]; then
    failed=1
    echo "--- $name: what failed, then the end of $run/log" >&2
    grep -a -m 5 -E 'property failed|ERROR:|runtime error' "$run/log" >&2 || true
    tail -n 12 "$run/log" >&2
  fi
done
exit "$failed"
