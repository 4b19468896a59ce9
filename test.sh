#!/usr/bin/env bash
# Builds everything and runs every test: first a normal build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer. --quick skips the second.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite build
if [ "${1:-}" != "--quick" ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-sanitize -DSUITE_SANITIZE=ON
fi
echo "All tests passed."
