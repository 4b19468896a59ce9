#!/usr/bin/env bash
# lattice-make as a user runs it: an empty arrow puzzle per seed, made,
# clued and printed to PDF in one process, in a German and an English work
# directory prepared from the build's shipped data as the run script
# prepares them. Every puzzle is checked (lattice-make --check: every word of
# two or more letters with a clue and the clue cell of the arrow print, no
# word twice). Prints per language a table (seed, words, words clued, check,
# processor seconds user + system, peak memory) and the median and 95th
# percentile (nearest rank) of the processor time and the largest peak
# memory. On a shared machine the processor time is the figure to compare.
#
#   nice -n 10 bench/lattice_make_bench.sh [build directory] [SEEDS] [SIZE] [PDF directory]
#
# Defaults: build, 20 seeds, 12x16. With a PDF directory the puzzles of
# seed 1 are kept there as DE.PDF and EN.PDF. TIME_LIMIT (seconds, default
# 300) is lattice-make's --time-limit: it counts wall time, so on a busy
# machine give more. Goals: 12x16 median under 5 s; 20x25 median under
# 60 s over 10 seeds, every seed made; peak memory under 200 MB. Needs
# /usr/bin/time (package time).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seeds=${2:-20}
size=${3:-12x16}
keep=${4:-}
limit=${TIME_LIMIT:-300}
make=$build/bin/lattice-make
[ -x "$make" ] || { echo "no $make: build the lattice-make target first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }
[ -z "$keep" ] || keep=$(mkdir -p "$keep" && cd "$keep" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# percentile P FILE: the P-th percentile of the numbers in FILE (nearest rank).
percentile() { sort -g "$2" | awk -v p="$1" '{ v[NR] = $1 } END { r = int((p * NR + 99) / 100); if (r < 1) r = 1; print v[r] }'; }

for language in de en; do
  dir=$work/$language
  bash "$root/tools/setup/workdir.sh" "$build/data" "$language" "$dir" > /dev/null
  cd "$dir"
  : > cpus
  : > memory
  echo "${language}: ${size}, ${seeds} seeds"
  printf '| Seed | Words | Clued | Check | CPU s | Memory MB |\n|---:|---:|---:|---|---:|---:|\n'
  for seed in $(seq 1 "$seeds"); do
    set +e
    /usr/bin/time -f "%U %S %M" -o time.out "$make" --arrow --size "$size" --seed "$seed" \
      --time-limit "$limit" --output "P$seed" > run.out 2>&1
    status=$?
    set -e
    read -r user system kbytes < <(tail -1 time.out)
    cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
    words=$(sed -n 's/.*, \([0-9]*\) words, \([0-9]*\) clued.*/\1/p' run.out)
    clued=$(sed -n 's/.*, \([0-9]*\) words, \([0-9]*\) clued.*/\2/p' run.out)
    check="exit $status"
    if [ "$status" -eq 0 ]; then
      if "$make" --check "P$seed" > /dev/null; then check=ok; else check=FAIL; fi
    fi
    echo "$cpu" >> cpus
    echo "$kbytes" >> memory
    printf '| %s | %s | %s | %s | %s | %s |\n' "$seed" "${words:--}" "${clued:--}" "$check" "$cpu" \
      "$(awk -v k="$kbytes" 'BEGIN { printf "%.1f", k / 1024 }')"
  done
  if [ -n "$keep" ] && [ -f P1.PDF ]; then cp P1.PDF "$keep/${language^^}.PDF"; fi
  printf '%s: CPU median %s s, 95th percentile %s s; peak memory %s MB\n\n' "$language" \
    "$(percentile 50 cpus)" "$(percentile 95 cpus)" \
    "$(awk -v k="$(sort -g memory | tail -1)" 'BEGIN { printf "%.1f", k / 1024 }')"
done
