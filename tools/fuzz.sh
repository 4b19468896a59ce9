#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz for a chosen time each, one after
# the other (at the lowest CPU priority unless --nice says otherwise), and prints per target the executions,
# the coverage and the findings. Each target's corpus grows in
# BUILD/fuzz/corpus/TARGET (seeded from its seed list); findings land in
# BUILD/fuzz/findings/TARGET, the full log in BUILD/fuzz/TARGET.log.
#
#   tools/fuzz.sh [--seconds N] [--build DIR] [--max-len BYTES] [--nice N] [TARGET...]
#
# Defaults: 600 seconds, build-fuzz, inputs up to 16384 bytes, niceness 19,
# every target.
# A finding is mended, then its input copied to tests/fuzz/regressions/TARGET/
# so that ./test.sh runs it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=600
build=build-fuzz
max_len=16384
niceness=19
targets=()
while (($#)); do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --max-len) max_len=$2; shift 2 ;;
    --nice) niceness=$2; shift 2 ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

tools/setup/fuzz_build.sh "$build"
if ((${#targets[@]} == 0)); then
  for list in "$build"/fuzz/*.seeds; do targets+=("$(basename "$list" .seeds)"); done
fi

status=0
printf '%-20s %12s %8s %8s %8s  %s\n' target executions cov ft corpus findings
for target in "${targets[@]}"; do
  binary="$build/bin/${target}_fuzz"
  [ -x "$binary" ] || { echo "fuzz.sh: no target $target" >&2; exit 2; }
  corpus="$build/fuzz/corpus/$target"
  findings="$build/fuzz/findings/$target"
  log="$build/fuzz/$target.log"
  mkdir -p "$corpus" "$findings"
  while IFS= read -r seed; do
    [ -n "$seed" ] && [ -f "$seed" ] && cp -n "$seed" "$corpus/" 2>/dev/null || true
  done <"$build/fuzz/$target.seeds"
  set +e
  # A slow input on a busy machine is not a hang: 60 s before libFuzzer says so.
  nice -n "$niceness" "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=60 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1
  code=$?
  set -e
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  found=$(find "$findings" -type f | wc -l)
  printf '%-20s %12s %8s %8s %8s  %s\n' "$target" "${execs:-?}" "${cov:-?}" "${ft:-?}" \
    "${corp:-?}" "$found"
  if ((code != 0 || found > 0)); then
    status=1
    echo "  see $log and $findings" >&2
  fi
done
exit $status
