#!/usr/bin/env bash
# lattice as a real process: every start-up exit code, and a normal end
# driven by keys typed ahead on the command line.
source "$(dirname "$0")/lib.sh"

run_lattice() {  # run_lattice ARGS...: in the work directory, no keys; sets out and code
  pushd "$work/run" >/dev/null
  run lattice "$@" </dev/null
  popd >/dev/null
}

fresh_workdir
run_lattice "/T:VJ"
expect_eq "normal end" 0 "$code"
expect_contains "title line" "LATTICE   2.14   26-VIII-1997   PC/MS-DOS   " "$out"

fresh_workdir
set +e
out=$(cd "$work/run" && LATTICE_FREE_MEMORY=201712 "$bin/lattice" </dev/null 2>&1)
code=$?
set -e
expect_eq "low memory" 4 "$code"
expect_contains "low memory report" "RAM (201712) < 250000!" "$out"

fresh_workdir
rm "$work/run/LATTICE.CFG"
run_lattice
expect_eq "configuration missing" 8 "$code"
expect_contains "configuration report" "LATTICE.CFG ???" "$out"

fresh_workdir
rm "$work/run/PDF.PRT"
run_lattice
expect_eq "printer definition missing" 16 "$code"
expect_contains "printer report" "PDF.PRT ???" "$out"

fresh_workdir
grep -v '^CODETABLE' "$work/run/GERMAN.LCT" >"$work/run/G.LCT" && mv "$work/run/G.LCT" "$work/run/GERMAN.LCT"
run_lattice
expect_eq "letter table incomplete" 32 "$code"
expect_contains "letter table report" "GERMAN.LCT = 0!" "$out"

fresh_workdir
rm "$work/run/GERMAN.LCT"
run_lattice
expect_eq "letter table missing" 32 "$code"

fresh_workdir
rm "$work/run/LATTICE.HLP"
run_lattice "/T:VJ"
expect_eq "message file missing" 64 "$code"
expect_contains "message file report" "LATTICE.HLP ???" "$out"

# Standard input that ends before lattice does: exit code 1 (after 100
# reads answered with Esc). In the grid editor the typed, unsaved puzzle is
# left in the recovery pair, at once.
fresh_workdir
run_lattice "/T:Eohr"
expect_eq "input closed in the editor" 1 "$code"
expect_contains "input closed report" "input ended" "$out"
expect_eq "recovery grid" "OHR" "$(tr -d '\r' <"$work/run/RECOVER1.RTL" 2>/dev/null)"
expect_eq "recovery definitions" "- |" "$(tr -d '\r' <"$work/run/RECOVER1.RTD" 2>/dev/null | paste -sd' ')"
run_lattice "/T:E"
expect_eq "input closed at the offer" 1 "$code"
expect_eq "recovery pair kept" "RECOVER1.RTD RECOVER1.RTL" "$(cd "$work/run" && echo RECOVER1.*)"

# No name free for the recovery (every number taken by a directory): the
# loss is said and the exit code is 2.
fresh_workdir
mkdir "$work/run/RECOVER"{1..999}.RTL
run_lattice "/T:Eohr"
expect_eq "recovery not written" 2 "$code"
expect_contains "recovery not written report" \
  "RECOVER999.RTL: the unsaved puzzle cannot be written (error 80)" "$out"

# Lower-case file names on disk are found.
fresh_workdir
mv "$work/run/LATTICE.CFG" "$work/run/lattice.cfg"
run_lattice "/T:VJ"
expect_eq "lower-case configuration file" 0 "$code"

finish
