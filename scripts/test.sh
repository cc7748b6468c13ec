#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once with AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_suite() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

echo "== normal build =="
run_suite "$root/build/test" -DCMAKE_BUILD_TYPE=Debug
echo "== sanitizer build (ASan + UBSan) =="
run_suite "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
