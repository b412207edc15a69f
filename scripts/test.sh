#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test (windows under
# the offscreen platform); then builds once more with the address and
# undefined-behaviour sanitizers and runs the tests again there; last, runs
# each fuzz target for 15 seconds on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DHENGMU_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHENGMU_WERROR=ON -DHENGMU_SANITIZE=ON \
  -DHENGMU_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
# Memory errors, leaks and undefined behaviour fail the test; a system
# library's leak would be suppressed by name in tests/sanitizer/lsan.supp. The
# package is made and checked once, from the first build.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/sanitizer/lsan.supp" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E 'format_check|package_deb'
# The desktop program as users start it: one window test on the xcb platform
# in a virtual display, where the system's X and D-Bus libraries take part.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/sanitizer/lsan.supp" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=xcb TZ=Asia/Shanghai \
  xvfb-run -a -s "-screen 0 1280x1024x24" build-asan/tests/test_startup

# The parsers that take outside input, under libFuzzer (clang).
scripts/fuzz.sh 15
