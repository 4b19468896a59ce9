#!/usr/bin/env bash
# Two lattice-convert processes write different puzzles to the same name at
# the same time, a few rounds: both succeed (each writes its own temporary
# files), the grid file and the definitions file each hold one of the two
# puzzles whole, both the same one, and no temporary file stays behind.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/two_puzzles.sh"

cd "$work"
make_two_puzzles

one_of() {  # one_of WHAT FILE CANDIDATE...: FILE equals one of the candidates
  local what=$1 file=$2 candidate
  shift 2
  for candidate in "$@"; do
    if cmp -s "$file" "$candidate"; then echo "ok: $what"; return; fi
  done
  echo "FAIL: $what: $file is none of $*"
  failures=$((failures + 1))
}

for round in 1 2 3 4 5 6; do
  rm -f OUT.*
  set +e
  timeout 60 "$bin/lattice-convert" FIRST.RTL OUT.RTL > out.first 2>&1 & first=$!
  timeout 60 "$bin/lattice-convert" SECOND.RTL OUT.RTL > out.second 2>&1 & second=$!
  wait "$first"; first_code=$?
  wait "$second"; second_code=$?
  set -e
  expect_eq "round $round: both succeed" "0 0" "$first_code $second_code"
  expect_eq "round $round: nothing said" "" "$(cat out.first out.second)"
  one_of "round $round: the grid file is one puzzle whole" OUT.RTL ALONE_FIRST.RTL ALONE_SECOND.RTL
  one_of "round $round: the definitions file is one puzzle whole" OUT.RTD ALONE_FIRST.RTD ALONE_SECOND.RTD
  grid_of=SECOND
  cmp -s OUT.RTL ALONE_FIRST.RTL && grid_of=FIRST
  one_of "round $round: the definitions are the grid's" OUT.RTD "ALONE_$grid_of.RTD"
  expect_eq "round $round: no temporary file left" "OUT.RTD OUT.RTL" "$(echo OUT.*)"
done

finish
