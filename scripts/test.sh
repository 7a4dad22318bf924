#!/usr/bin/env bash
# Installs what is needed, builds OrvaneTD, Trellin and every test, and runs the tests.
# --sanitize builds only the unit tests of parsing, files and the database (target sanitize_tests)
# under AddressSanitizer and UndefinedBehaviorSanitizer, and runs them: the unit tests that were
# built (the others show as *_NOT_BUILT without a label).
# ORVANE_WERROR=ON in the environment makes compiler warnings errors (CI sets it).
# ORVANE_BUILD_BENCH=ON builds the benchmark programs too, without running them (CI sets it, so
# that they are compiled with the rest and keep building).
# ORVANE_DEBUG_INFO=OFF keeps only line tables of the debug information (enough for the
# sanitizers' and a crash's backtraces), which saves about a third of the build's time; the code
# built is the same (CI sets it).
# ccache, when installed, keeps the compilations for the next build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build/test"
extra=(-DORVANE_WERROR="${ORVANE_WERROR:-OFF}" -DORVANE_BUILD_BENCH="${ORVANE_BUILD_BENCH:-OFF}")
opt=-O2
debug=-g
if [ "${ORVANE_DEBUG_INFO:-ON}" = "OFF" ]; then debug=-g1; fi
targets=()
labels=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build/sanitize"
  opt=-O1  # the sanitizers' usual level: fast enough to run, quicker to build
  extra+=(-DORVANE_SANITIZE=ON)
  targets=(--target sanitize_tests)
  labels=(-L unit)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
extra+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$opt $debug -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$opt $debug -DNDEBUG")
if command -v ccache >/dev/null; then
  extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
cmake --build "$dir" "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
cd "$dir"
if [ "${1:-}" = "--sanitize" ]; then
  # The leak checker stops every thread through ptrace; where the machine forbids that it cannot
  # run at all, and the address and behaviour checks go on without it.
  if ! ASAN_OPTIONS="detect_leaks=1" ./tests/catalogue/test_catalogue_core --gtest_filter=-* >/dev/null 2>&1; then
    echo "Leak checking is not possible on this machine; running without it."
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  fi
fi
ctest --output-on-failure --timeout 600 -j "$(nproc)" "${labels[@]}"
