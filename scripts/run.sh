#!/usr/bin/env bash
# Sets up, builds and starts Quorvane.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build/release" --target quorvane -j"$(nproc)"
exec "$root/build/release/app/quorvane" "$@"
