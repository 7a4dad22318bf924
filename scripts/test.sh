#!/usr/bin/env bash
# Installs what is needed, builds OrvaneTD, Trellin and every test, and runs the tests.
# --sanitize builds and runs them under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build/test"
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build/sanitize"
  extra=(-DORVANE_SANITIZE=ON)
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
cmake --build "$dir"
export QT_QPA_PLATFORM=offscreen
cd "$dir"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
