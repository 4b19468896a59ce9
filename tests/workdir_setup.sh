#!/usr/bin/env bash
# The work directory set-up of run.sh: a fresh one gets the shipped defaults
# of today (PDF printing, the letter table of its language, words of two
# letters at least, tables described in its language); one made before keeps
# its saved configuration and files when the set-up runs again.
source "$(dirname "$0")/lib.sh"
setup="$(dirname "$0")/../tools/setup/workdir.sh"

for language in de en; do
  dir="$work/$language"
  bash "$setup" "$build/data" "$language" "$dir"
  config=$(tr -d '\r' < "$dir/LATTICE.CFG")
  expect_contains "$language: prints as PDF" "PRINTER: PDF" "$config"
  expect_contains "$language: minimum word length 2" "OPTIONS: 42X?" "$config"
  table=GERMAN; [ "$language" = en ] && table=AMERICA
  expect_contains "$language: letter table" "LETTERCONVERT: $table" "$config"
done
expect_contains "de: tables described in German" "Deutsch" "$(grep -a DESCRIPTION "$work/de/GERMAN.LCT")"
expect_contains "en: tables described in English" "German" "$(grep -a DESCRIPTION "$work/en/GERMAN.LCT")"

# A work directory of an earlier version, with its own saved settings and a
# changed letter table.
old="$work/old"
mkdir -p "$old"
printf 'SCREEN: DIREKT\r\nOPTIONS: 41X?09121111122\r\nPRINTER: HPDJ500\r\nLETTERCONVERT: AMERICA\r\nDATABASEPATHS: DEUTSCH\r\nEDITFILE: MEIN\r\nIP_FILE: DE10X10\r\n' \
  > "$old/LATTICE.CFG"
printf 'mine\r\n' > "$old/GERMAN.LCT"
cp "$old/LATTICE.CFG" "$work/saved.cfg"
bash "$setup" "$build/data" de "$old"
expect_eq "saved configuration kept" "$(od -c "$work/saved.cfg")" "$(od -c "$old/LATTICE.CFG")"
expect_eq "own letter table kept" "mine" "$(tr -d '\r' < "$old/GERMAN.LCT")"
expect_eq "missing shipped files added" "yes" "$([ -f "$old/PDF.PRT" ] && echo yes)"
finish
