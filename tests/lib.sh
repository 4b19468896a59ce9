# Shared helpers of the end-to-end tests. Sourced with the build directory
# as $1.
set -euo pipefail
build=$(cd "$1" && pwd)
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A work directory prepared from the build's shipped defaults as the run
# script prepares it.
fresh_workdir() {
  rm -rf "$work/run"
  bash "$(dirname "${BASH_SOURCE[0]}")/../tools/setup/workdir.sh" "$build/data" de "$work/run"
}

expect_eq() {  # expect_eq WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

expect_contains() {  # expect_contains WHAT NEEDLE HAYSTACK
  if [[ "$3" != *"$2"* ]]; then
    echo "FAIL: $1: [$2] not in:"
    printf '%s\n' "$3"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "all passed"
}
