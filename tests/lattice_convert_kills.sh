#!/usr/bin/env bash
# lattice-convert is killed at random moments while it saves two different
# puzzles, in turn, to one grid file name. After every kill the next run on
# the name (which completes a save left between its two renames) must find
# a matching pair: the grid file and the definitions file of one puzzle,
# never the grid of one with the definitions of the other.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/two_puzzles.sh"

cd "$work"
make_two_puzzles
run lattice-convert FIRST.RTL OUT.RTL

# The time of one undisturbed save, in milliseconds, sets the range of the
# kill moments.
start=$(date +%s%N)
"$bin/lattice-convert" SECOND.RTL TIMED.RTL
span=$(( ($(date +%s%N) - start) / 1000000 + 2 ))

kills=0 checked=0 mismatches=0 attempt=0
while [ "$kills" -lt 30 ] && [ "$attempt" -lt 300 ]; do
  attempt=$((attempt + 1))
  source=FIRST
  [ $((attempt % 2)) -eq 0 ] && source=SECOND
  "$bin/lattice-convert" "$source.RTL" OUT.RTL 2>/dev/null & pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % span)))"
  if kill -KILL "$pid" 2>/dev/null; then kills=$((kills + 1)); fi
  wait "$pid" 2>/dev/null || true
  # A read of the pair completes an interrupted save.
  timeout 60 "$bin/lattice-convert" OUT.RTL CHECK.ipuz >/dev/null 2>&1 || true
  checked=$((checked + 1))
  if ! { cmp -s OUT.RTL ALONE_FIRST.RTL && cmp -s OUT.RTD ALONE_FIRST.RTD; } &&
     ! { cmp -s OUT.RTL ALONE_SECOND.RTL && cmp -s OUT.RTD ALONE_SECOND.RTD; }; then
    mismatches=$((mismatches + 1))
    cp ALONE_FIRST.RTL OUT.RTL && cp ALONE_FIRST.RTD OUT.RTD
  fi
done
echo "kills $kills, pairs checked $checked, mismatches $mismatches"
expect_eq "enough kills landed during a save" yes "$([ "$kills" -ge 20 ] && echo yes || echo no)"
expect_eq "every pair matches after the kills" 0 "$mismatches"

finish
