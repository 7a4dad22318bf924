#!/usr/bin/env bash
# Installs what is needed, builds OrvaneTD and starts it on the shipped sample catalogue.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF
cmake --build "$root/build/release"
if [ -x "$root/build/release/shell/OrvaneTD" ]; then
  exec "$root/build/release/shell/OrvaneTD" "$@"
fi
echo "OrvaneTD's main window is not built yet; the libraries built."
