#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test (windows under
# the offscreen platform); then builds once more with clang and the address,
# undefined-behaviour and fuzzer-coverage instrumentation, runs the tests
# again there with leak detection, and runs each fuzz target of that same
# build for 15 seconds on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Both trees are built as unity builds: the sources of each library and of
# the test program are compiled a batch at a time, so the Qt, SQLite and
# GoogleTest headers are parsed a few times instead of once per file.
# The first tree is optimised as the program ships but without debug
# information, which the test run never reads.
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16)
scripts/build.sh -DHENGMU_WERROR=ON "${unity[@]}" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

# One instrumented tree serves the sanitizer test run and the fuzz targets.
# Optimised lightly and with line tables only: the reports still name file and
# line, and the tree builds in a fraction of the time.
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DHENGMU_WERROR=ON -DHENGMU_SANITIZE=ON \
  -DHENGMU_BUILD_BENCH=OFF "${unity[@]}" >/dev/null
cmake --build build-san -j"$(nproc)"
# Memory errors, leaks and undefined behaviour fail the test; a system
# library's leak would be suppressed by name in tests/sanitizer/lsan.supp. The
# package is made and checked once, from the first build; the source checks
# (format, layers) and the comparisons with reference libraries need no
# second run.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/sanitizer/lsan.supp" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-san --output-on-failure -j"$(nproc)" -E 'format_check|package_deb|layer_check|gua_table_check|zhuge_rhyme_check|paipan_terms_check|paipan_charts_check|ziwei_iztro_agreement'
# The desktop program as users start it: one window test on the xcb platform
# in a virtual display, where the system's X and D-Bus libraries take part.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/sanitizer/lsan.supp" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=xcb TZ=Asia/Shanghai \
  xvfb-run -a -s "-screen 0 1280x1024x24" build-san/tests/test_startup

# The parsers that take outside input, under libFuzzer.
scripts/fuzz.sh 15 build-san
