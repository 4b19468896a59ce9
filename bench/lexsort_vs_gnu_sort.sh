#!/usr/bin/env bash
# lexsort against GNU sort -s -f on the same letter file of 8000 entries of
# realistic length, once in reverse order and once already sorted. Both run
# as processes from a fresh copy of the file and write their result to disk;
# lexsort also makes its copy file durable (fsync) before renaming it.
#
#   bench/lexsort_vs_gnu_sort.sh [build directory]   (default: build)
# Uses hyperfine when installed, else a plain timing loop. The files lie in
# a scratch directory under $TMPDIR (default /tmp); TMPDIR=/dev/shm measures
# without the disk (fsync costs nothing there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
lexsort=$build/bin/lexsort
[ -x "$lexsort" ] || { echo "no $lexsort: build the lexsort target first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# 8000 entries: a word of 3 to 12 capitals, a clue of 2 to 8 words, some
# letters accented (code page 437), CR LF line ends.
LC_ALL=C awk 'BEGIN {
  srand(42); lower = "abcdefghijklmnopqrstuvwxyz"
  for (i = 0; i < 8000; i++) {
    line = "A"; n = 2 + int(rand() * 10)
    for (j = 0; j < n; j++) line = line sprintf("%c", 65 + int(rand() * 26))
    line = line "="; words = 2 + int(rand() * 7)
    for (w = 0; w < words; w++) {
      n = 2 + int(rand() * 8)
      for (j = 0; j < n; j++) {
        if (rand() < 0.05) line = line sprintf("%c", 130); else line = line substr(lower, 1 + int(rand() * 26), 1)
      }
      if (w < words - 1) line = line " "
    }
    printf "%s\r\n", line
  }
}' > random.dat

# The sorted file comes from lexsort itself (full lines, N); reversing it puts
# every pair out of order.
cp random.dat LEXICONA.DAT
"$lexsort" a N > /dev/null
cp LEXICONA.DAT sorted.dat
tac sorted.dat > reversed.dat

run_case() {
  local name=$1
  echo "== $name file, 8000 entries ($(wc -c < "$name.dat") bytes)"
  if command -v hyperfine > /dev/null; then
    hyperfine -N --warmup 5 --runs 50 --style basic \
      --prepare "cp $name.dat LEXICONA.DAT" \
      -n "lexsort a" "$lexsort a" \
      -n "LC_ALL=C sort -s -f" "env LC_ALL=C sort -s -f -o out.dat LEXICONA.DAT" \
      -n "sort -s -f (C.UTF-8)" "env LC_ALL=C.UTF-8 sort -s -f -o out.dat LEXICONA.DAT"
  else
    for command in "$lexsort a" "env LC_ALL=C sort -s -f -o out.dat LEXICONA.DAT"; do
      local total=0
      for _ in $(seq 20); do
        cp "$name.dat" LEXICONA.DAT
        local start=$(date +%s%N)
        $command > /dev/null
        total=$((total + $(date +%s%N) - start))
      done
      echo "  $command: $((total / 20000)) us mean of 20"
    done
  fi
}

run_case reversed
run_case sorted
