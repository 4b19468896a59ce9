#!/usr/bin/env bash
# The complete fill (lattice-fill --engine complete) against Qxw's batch
# filler (qxw -b) on the block patterns of bench/patterns: American style
# (symmetric, every cell checked, words of 3 or more) and European style
# (more blocks, two-letter words, unchecked cells) of 11 x 11, 13 x 13 and
# 15 x 15, with the shipped German and English word lists and the Debian
# list wamerican-large (words of letters only, 2 to 15 long). Both get the
# same words; both run as processes, over SEEDS runs each (lattice-fill
# with --seed 1..SEEDS, Qxw "slightly randomised", which it seeds itself).
# The complete fill runs twice: as it is ("complete") and with the score
# file of the list's language ("complete+scores": --scores NAME.SCO and
# NAME.BAN, better-scored words first, banned words left out). The mean
# score of the filled words (by that score file) tells how good a fill is;
# the wamerican-large list has no score file and shows none.
# A run succeeds when it writes a complete fill within LIMIT seconds of
# processor time (ulimit -t: on a shared machine under nice the elapsed time
# says more about the other users than about the program); every fill is
# checked word by word against the list. Prints one table row per
# pattern and list: fills, proofs that none exists, median and 90th
# percentile of the processor time (user + system) and of the elapsed time
# (a run without an answer counts LIMIT for both), median peak memory. On a
# shared machine the processor time is the figure to compare; the elapsed
# time grows with the load.
#
#   nice -n 19 bench/complete_fill_vs_qxw.sh [build directory] [SEEDS] [LIMIT]
#
# Defaults: build, 10 seeds, 60 seconds. Needs qxw and wamerican-large
# (tools/setup/deps.sh installs both). Long: up to patterns x lists x
# seeds x 2 x LIMIT seconds when nothing is found.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seeds=${2:-10}
limit=${3:-60}
fill=$build/bin/lattice-fill
qxw=$(command -v qxw || echo /usr/games/qxw)
dict=/usr/share/dict/american-english-large
[ -x "$fill" ] || { echo "no $fill: build the lattice-fill target first" >&2; exit 1; }
[ -x "$qxw" ] || { echo "qxw is not installed" >&2; exit 1; }
[ -r "$dict" ] || { echo "$dict is missing (wamerican-large)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Word lists: one word per line in words.<list>.
ebr_words() { tr -d '\r' < "$1" | awk 'started && $0 != "" { print } $0 == "" { if (started) exit; started = 1 }'; }
ebr_words "$root/data/wordsets/de/DE15X15.EBR" > words.DE
ebr_words "$root/data/wordsets/en/EN15X15.EBR" > words.EN
grep -E '^[A-Za-z]+$' "$dict" | tr a-z A-Z | awk 'length($0) >= 2 && length($0) <= 15' |
  LC_ALL=C sort -u > words.LARGE

# Score files by list: the words of the shipped word sets have scores.
declare -A score_file=([DE]="$root/data/wordsets/de/DEUTSCH" [EN]="$root/data/wordsets/en/ENGLISH")

# mean_score NAME ROWS...: the mean score of the words of two or more
# letters in the rows by NAME.SCO (NAME.BAN: 0; words it lacks: 80).
mean_score() {
  local name=$1
  shift
  printf '%s\n' "$@" | awk -v sco="$name.SCO" -v ban="$name.BAN" '
    BEGIN { FS = ";"
      while ((getline line < sco) > 0) { sub(/\r$/, "", line); split(line, f, ";"); score[f[1]] = f[2] }
      while ((getline line < ban) > 0) { sub(/\r$/, "", line); if (line !~ /^#/ && line != "") score[line] = 0 }
      FS = " " }
    function take(w) { if (length(w) > 1) { total += (w in score) ? score[w] : 80; n++ } }
    { row[NR] = $0; if (length($0) > w) w = length($0) }
    END {
      for (y = 1; y <= NR; y++) { s = row[y] "+"; run = ""
        for (x = 1; x <= length(s); x++) { c = substr(s, x, 1); if (c ~ /[A-Z]/) run = run c; else { take(run); run = "" } } }
      for (x = 1; x <= w; x++) { run = ""
        for (y = 1; y <= NR + 1; y++) { c = y <= NR ? substr(row[y], x, 1) : "+"; if (c ~ /[A-Z]/) run = run c; else { take(run); run = "" } } }
      if (n) printf "%.1f\n", total / n }'
}

# percentile P FILE: the P-th percentile of the numbers in FILE (nearest rank).
percentile() { sort -g "$2" | awk -v p="$1" '{ v[NR] = $1 } END { r = int((p * NR + 99) / 100); if (r < 1) r = 1; print v[r] }'; }

# check_fill LIST ROWS...: every run of two or more letters is a word of LIST.
check_fill() {
  local list=$1
  shift
  printf '%s\n' "$@" | awk -v list="$list" '
    BEGIN { while ((getline word < list) > 0) ok[word] = 1 }
    { row[NR] = $0; if (length($0) > w) w = length($0) }
    END {
      for (y = 1; y <= NR; y++) { s = row[y] "+"; run = ""
        for (x = 1; x <= length(s); x++) { c = substr(s, x, 1)
          if (c ~ /[A-Z]/) run = run c; else { if (length(run) > 1 && !(run in ok)) bad++; run = "" } } }
      for (x = 1; x <= w; x++) { run = ""
        for (y = 1; y <= NR + 1; y++) { c = y <= NR ? substr(row[y], x, 1) : "+"
          if (c ~ /[A-Z]/) run = run c; else { if (length(run) > 1 && !(run in ok)) bad++; run = "" } } }
      exit bad > 0 }'
}

# timed COMMAND...: runs it under the limit; sets status, seconds (elapsed),
# cpu (user + system) and kbytes. The elapsed time is bounded too, far
# above the limit, so that a stalled run cannot hold up the benchmark.
timed() {
  set +e
  (ulimit -t "$limit"; exec /usr/bin/time -f "%e %U %S %M" -o time.out \
     timeout "$((limit * 30))" "$@" > run.out 2> run.err)
  status=$?
  set -e
  local user system
  read -r seconds user system kbytes < <(tail -1 time.out)
  cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
}

printf '| Pattern | List | Words | Engine | Filled | None | Mean score | CPU median s | CPU p90 s | Elapsed median s | Elapsed p90 s | Memory MB |\n'
printf '|---|---|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|\n'
for pattern in US11 US13 US15 EU11 EU13 EU15; do
  grid=$root/bench/patterns/$pattern.RTL
  size=${pattern#??}
  awk -v size="$size" -f "$root/bench/patterns/qxw_deck.awk" "$grid" > deck.qxd
  for list in EN DE LARGE; do
    { printf '%sx%s\r\n1\r\nA-Z=1\r\n\r\n' "$size" "$size"; sed 's/$/\r/' "words.$list"; printf '\r\n'; } > list.EBR
    scores=${score_file[$list]:-}
    engines=(complete qxw)
    [ -z "$scores" ] || engines=(complete complete+scores qxw)
    for engine in "${engines[@]}"; do
      filled=0 none=0
      : > means
      : > times
      : > cpus
      : > memory
      for seed in $(seq 1 "$seeds"); do
        if [ "$engine" != qxw ]; then
          extra=()
          [ "$engine" = complete ] || extra=(--scores "$scores.SCO" --scores "$scores.BAN")
          rm -f out.RTL
          timed "$fill" --engine complete --words list.EBR --grid "$grid" --output out.RTL \
                --seed "$seed" --time-limit "$((limit * 30))" "${extra[@]}"
          mapfile -t rows < <(tr -d '\r' < out.RTL 2>/dev/null)
          if [ "$status" -eq 0 ] && check_fill "words.$list" "${rows[@]}"; then
            filled=$((filled + 1))
            [ -z "$scores" ] || mean_score "$scores" "${rows[@]}" >> means
          elif grep -q "no fill exists" run.out; then none=$((none + 1))
          else seconds=$limit cpu=$limit; fi
        else
          timed "$qxw" -b -d "words.$list" deck.qxd
          # The words of the slots in deck order, written back into the grid.
          mapfile -t rows < <(awk -v size="$size" '
            FNR == NR { if ($1 ~ /^W[0-9]+$/) word[substr($1, 2)] = $2; next }
            { sub(/\r$/, ""); g[FNR] = $0; h = FNR }
            END {
              n = 0
              for (y = 1; y <= h; y++) for (x = 1; x <= size; x++) { c = substr(g[y], x, 1); if (c == "") c = " "; cell[y, x] = c }
              for (y = 1; y <= h; y++) { k = 0; for (x = 1; x <= size + 1; x++) {
                if (x <= size && cell[y, x] != "+") { k++; continue }
                if (k >= 2) { w = word[n++]; for (i = 1; i <= k; i++) cell[y, x - k + i - 1] = substr(w, i, 1) } k = 0 } }
              for (x = 1; x <= size; x++) { k = 0; for (y = 1; y <= h + 1; y++) {
                if (y <= h && cell[y, x] != "+") { k++; continue }
                if (k >= 2) { w = word[n++]; for (i = 1; i <= k; i++) cell[y - k + i - 1, x] = substr(w, i, 1) } k = 0 } }
              for (y = 1; y <= h; y++) { s = ""; for (x = 1; x <= size; x++) s = s cell[y, x]; print s } }' \
            run.out "$grid")
          if [ "$status" -eq 0 ] && grep -q '^W0 ' run.out && check_fill "words.$list" "${rows[@]}"; then
            filled=$((filled + 1))
            [ -z "$scores" ] || mean_score "$scores" "${rows[@]}" >> means
          elif [ "$status" -eq 4 ]; then none=$((none + 1))
          else seconds=$limit cpu=$limit; fi
        fi
        echo "$seconds" >> times
        echo "$cpu" >> cpus
        echo "$kbytes" >> memory
      done
      mean=$(awk '{ t += $1; n++ } END { if (n) printf "%.1f", t / n; else print "-" }' means)
      printf '| %s | %s | %s | %s | %s/%s | %s | %s | %s | %s | %s | %s | %s |\n' "$pattern" "$list" \
        "$(wc -l < "words.$list")" "$engine" "$filled" "$seeds" "$none" "$mean" \
        "$(percentile 50 cpus)" "$(percentile 90 cpus)" \
        "$(percentile 50 times)" "$(percentile 90 times)" "$(( $(percentile 50 memory) / 1024 ))"
    done
  done
done
