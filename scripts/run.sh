#!/usr/bin/env bash
# Installs what is needed, builds OrvaneTD and starts it. On first start the program's folder
# ($ORVANE_HOME, else ~/.local/share/OrvaneTD/) is created and seeded with the shipped sample
# catalogue.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF
cmake --build "$root/build/release"
exec "$root/build/release/bin/OrvaneTD" "$@"
