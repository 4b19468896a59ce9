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
# Per puzzle also: the share of its words that are familiar (in the Debian
# spelling list as words, or among the 30,000 most frequent word forms), of
# words of 2-3 letters, and the mean word length; per language the 20 words
# used most often.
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

# The words of a made puzzle: the keys of its definitions file.
fill_words() { tr -d '\r' < "$1" | LC_ALL=C sed -n 's/^\([A-Z][A-Z]*\)=.*/\1/p'; }

# Folds UTF-8 words to the word syntax of the word files: umlauts to AE OE
# UE, sharp s to SS, other accents dropped, upper case; others left out.
fold_words() {
  sed 's/ä/ae/g; s/ö/oe/g; s/ü/ue/g; s/Ä/Ae/g; s/Ö/Oe/g; s/Ü/Ue/g; s/ß/ss/g' |
    iconv -f UTF-8 -t ASCII//TRANSLIT 2>/dev/null | tr a-z A-Z | grep -x '[A-Z][A-Z]*'
}

# The words a solver knows: those of the language's Debian spelling list
# (as words: all-capital entries of 2-3 letters are abbreviations) and the
# 30,000 most frequent word forms of the frequency list.
familiar_words() {
  local dict=/usr/share/dict/ngerman frequency=$root/data/wordsets/frequency/de_50k.txt
  if [ "$1" = en ]; then
    dict=/usr/share/dict/american-english
    frequency=$root/data/wordsets/frequency/en_50k.txt
  fi
  {
    [ -f "$dict" ] && grep -v -x "[A-Z][A-Z][A-Z]\?" "$dict" | fold_words
    [ -f "$frequency" ] && head -30000 "$frequency" | cut -d' ' -f1 | fold_words
  } | sort -u
}

for language in de en; do
  dir=$work/$language
  bash "$root/tools/setup/workdir.sh" "$build/data" "$language" "$dir" > /dev/null
  cd "$dir"
  : > cpus
  : > memory
  familiar_words "$language" > familiar
  : > used
  echo "${language}: ${size}, ${seeds} seeds"
  printf '| Seed | Words | Clued | Check | Familiar %% | 2-3 letters %% | Mean length | CPU s | Memory MB |\n'
  printf '|---:|---:|---:|---|---:|---:|---:|---:|---:|\n'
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
    shape="- | - | -"
    if [ -f "P$seed.RTD" ] && [ "$status" -eq 0 ]; then
      fill_words "P$seed.RTD" | tee -a used > words
      shape=$(awk 'NR == FNR { known[$1] = 1; next }
                   { n++; letters += length($1); if (length($1) <= 3) short++; if ($1 in known) k++ }
                   END { if (n) printf "%.1f | %.1f | %.2f", 100 * k / n, 100 * short / n, letters / n }' \
                familiar words)
    fi
    printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$seed" "${words:--}" "${clued:--}" "$check" \
      "$shape" "$cpu" "$(awk -v k="$kbytes" 'BEGIN { printf "%.1f", k / 1024 }')"
  done
  echo "${language}: the 20 words used most often: $(sort used | uniq -c | sort -k1,1nr -k2 | head -20 |
    awk '{ printf "%s%s %s", (NR > 1 ? ", " : ""), $2, $1 }')"
  if [ -n "$keep" ] && [ -f P1.PDF ]; then cp P1.PDF "$keep/${language^^}.PDF"; fi
  printf '%s: CPU median %s s, 95th percentile %s s; peak memory %s MB\n\n' "$language" \
    "$(percentile 50 cpus)" "$(percentile 95 cpus)" \
    "$(awk -v k="$(sort -g memory | tail -1)" 'BEGIN { printf "%.1f", k / 1024 }')"
done
