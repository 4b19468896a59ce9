#!/usr/bin/env bash
# Two lexedit processes insert an entry each into the same large letter file
# at the same time, a few rounds: both entries end up in the file, nothing
# else changes (no line lost, no empty line) and no copy file stays behind.
source "$(dirname "$0")/lib.sh"

fresh_workdir
cd "$work/run"
awk 'BEGIN { for (i = 100000; i < 160000; i++) printf "CA%d=clue\r\n", i }' > base.dat
base_lines=$(wc -l < base.dat)

# insert WORD CLUE: types the entry in (S), then leaves (Esc Esc Q).
insert() {
  printf 'S%s\rO%s\r\r\033\033Q' "$1" "$2" |
    timeout 60 "$bin/lexedit" LEXICON > /dev/null 2>&1
}

for round in 1 2 3 4; do
  cp base.dat LEXICON/LEXICONC.DAT
  insert CHAT felin & first=$!
  insert COQ oiseau & second=$!
  set +e
  wait "$first"; first_code=$?
  wait "$second"; second_code=$?
  set -e
  expect_eq "round $round: both ended with 0" "0 0" "$first_code $second_code"
  for word in CHAT COQ; do
    expect_eq "round $round: $word in the letter file" 1 "$(grep -c "^$word=" LEXICON/LEXICONC.DAT || true)"
  done
  expect_eq "round $round: every other line kept" "$((base_lines + 2))" "$(wc -l < LEXICON/LEXICONC.DAT)"
  expect_eq "round $round: no empty line" 0 "$(grep -c $'^\r\?$' LEXICON/LEXICONC.DAT || true)"
  expect_eq "round $round: no copy file left" "" "$(ls LEXICON | grep -i '\.cop$' || true)"
done

finish
