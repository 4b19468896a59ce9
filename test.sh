#!/usr/bin/env bash
# Builds everything and runs every test: first a normal build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets over
# their seed corpora (clang). --quick skips all but the first.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

# ccache keeps compiled objects between runs, so a run after a small change
# (or in a fresh clone on the same machine) rebuilds little.
source tools/setup/compiler_cache.sh

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite build
if [ "${1:-}" != "--quick" ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-sanitize -DSUITE_SANITIZE=ON
  # Every fuzz target once over its seeds and earlier findings (clang build).
  tools/setup/fuzz_build.sh build-fuzz
  (cd build-fuzz && ctest --output-on-failure -L fuzz -j "$jobs")
fi
echo "All tests passed."
