#!/usr/bin/env bash
# A puzzle's grid, definitions and print files written as one set by the
# real programs: pair files planted beside them that name other files, a
# kill after every change of a save, a rename that fails, two saves of one
# name at once (the first held between its renames), readers that find a
# set half renamed, and the names given on the command line.
#
# The programs stop where a test asks through LATTICE_TEST_KILL_AFTER_STEP
# (killed after that many changes of the save) and
# LATTICE_TEST_PAUSE_AFTER_STEP (stopped there until SIGCONT).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/two_puzzles.sh"
export LC_ALL=C.UTF-8

cd "$work"
make_two_puzzles

# is_set WHAT NAME KIND: NAME.RTL and NAME.RTD are KIND's puzzle, both.
is_set() {
  if cmp -s "$2.RTL" "ALONE_$3.RTL" && cmp -s "$2.RTD" "ALONE_$3.RTD"; then
    echo "ok: $1"
  else
    echo "FAIL: $1: $2 is not the $3 puzzle whole"
    failures=$((failures + 1))
  fi
}
old_set() {  # old_set NAME KIND: NAME holds KIND's puzzle, nothing beside
  rm -f "$1".*
  cp "ALONE_$2.RTL" "$1.RTL"
  cp "ALONE_$2.RTD" "$1.RTD"
}
leftovers() { ls -a | grep -c -e '\$$' || true; }

# Pair files naming files outside the set: left alone, reported, and the
# save goes on.
echo victim > victim
echo secret > secret
mkdir -p sub
cd sub
hostile=(
  'PAYLOAD|../victim\r\nEND\r\n'
  '../secret|G.RTL\r\nEND\r\n'
  'G.RTL.77.$$$|/tmp/victim\r\nEND\r\n'
  'G.RTL.77.$$$|C:\\victim\r\nEND\r\n'
  'G.RTL.77.$$$|H.RTL\r\nEND\r\n'
  'G.RTL.77.$$$|G.RTL|../victim\r\nEND\r\n'
  'G.RTL.77.$$$|../victim'
  '\033[2J|||\r\nEND\r\n'
)
for text in "${hostile[@]}"; do
  cp ../ALONE_FIRST.RTL G.RTL
  cp ../ALONE_FIRST.RTD G.RTD
  echo payload > PAYLOAD
  echo payload > 'G.RTL.77.$$$'
  printf "$text" > 'G.RTL.77.PR$'
  run lattice-convert G.RTL G.ipuz
  expect_eq "convert beside [$text]: converted" 0 "$code"
  expect_contains "convert beside [$text]: said" 'G.RTL.77.PR$: not a pair file of this puzzle' "$out"
  run lattice-convert ../SECOND.RTL G.RTL
  expect_eq "save beside [$text]: saved" 0 "$code"
  expect_eq "[$text]: the victim stays" victim "$(cat ../victim)"
  expect_eq "[$text]: the secret stays" secret "$(cat ../secret)"
  expect_eq "[$text]: the payloads stay" "payload payload" "$(cat PAYLOAD 'G.RTL.77.$$$' | tr '\n' ' ' | sed 's/ $//')"
  expect_eq "[$text]: the pair file stays" yes "$([ -f 'G.RTL.77.PR$' ] && echo yes)"
  cmp -s G.RTL ../ALONE_SECOND.RTL && cmp -s G.RTD ../ALONE_SECOND.RTD &&
    echo "ok: [$text]: the save is whole" || { echo "FAIL: [$text]: the save"; failures=$((failures + 1)); }
  rm -f G.* PAYLOAD
done
cd "$work"

# A kill after each change of a save: the next reader finds the old or the
# new puzzle whole; once the pair file is written, the new one.
kills=0
for step in $(seq 1 30); do
  old_set OUT FIRST
  set +e
  LATTICE_TEST_KILL_AFTER_STEP=$step "$bin/lattice-convert" SECOND.RTL OUT.RTL 2>/dev/null
  saved=$?
  set -e
  [ "$saved" -eq 0 ] && break
  kills=$((kills + 1))
  run lattice-convert OUT.RTL CHECK.ipuz
  is_set "killed after change $step: the new puzzle after the read" OUT SECOND
  expect_eq "killed after change $step: nothing left beside" "0" "$(leftovers)"
done
echo "kills: $kills, one at each change"
expect_eq "the save ran to its end after the kills" 0 "$saved"
expect_eq "a kill at each of the save's changes" 8 "$kills"

# A rename that fails (a file that cannot be replaced): exit 2, the old
# puzzle whole, nothing left beside.
probe=$(mktemp -p "$work")
if chattr +i "$probe" 2>/dev/null; then
  chattr -i "$probe"
  for fixed in RTL RTD; do
    old_set OUT FIRST
    chattr +i "OUT.$fixed"
    run lattice-convert SECOND.RTL OUT.RTL
    chattr -i "OUT.$fixed"
    expect_eq "OUT.$fixed cannot be replaced: refused" 2 "$code"
    expect_contains "OUT.$fixed cannot be replaced: said" "OUT.RTL: cannot be written" "$out"
    is_set "OUT.$fixed cannot be replaced: the old puzzle" OUT FIRST
    expect_eq "OUT.$fixed cannot be replaced: nothing left beside" "0" "$(leftovers)"
  done
else
  echo "skipped: no immutable files here"
fi
rm -f "$probe"

# Two saves of one name at once, the first held after each change of its
# save: the second waits for it, and the pair is one puzzle whole.
for step in 1 2 3 4 5 6 7 8; do
  old_set OUT FIRST
  LATTICE_TEST_PAUSE_AFTER_STEP=$step "$bin/lattice-convert" SECOND.RTL OUT.RTL 2>/dev/null & first=$!
  for _ in $(seq 1 400); do
    [ "$(ps -o stat= -p "$first" | cut -c1)" = T ] && break
    sleep 0.05
  done
  "$bin/lattice-convert" FIRST.RTL OUT.RTL 2>/dev/null & second=$!
  # Its files written, the second save is at the lock.
  for _ in $(seq 1 400); do
    [ -f "OUT.RTD.$second.\$\$\$" ] && break
    sleep 0.05
  done
  sleep 0.3
  expect_eq "held after change $step: the second save waits" yes \
    "$(kill -0 "$second" 2>/dev/null && echo yes || echo no)"
  kill -CONT "$first"
  set +e
  wait "$first"; first_code=$?
  wait "$second"; second_code=$?
  set -e
  expect_eq "held after change $step: both saved" "0 0" "$first_code $second_code"
  is_set "held after change $step: the second save whole" OUT FIRST
done

# The readers of the tools finish a set left half renamed, and the writers
# finish it before they write.
half_renamed() {  # half_renamed NAME KIND: KIND's definitions in, its grid still to rename
  old_set "$1" FIRST
  cp "ALONE_$2.RTD" "$1.RTD"
  cp "ALONE_$2.RTL" "$1.RTL.4194400.\$\$\$"
  printf '%s.RTL.4194400.$$$|%s.RTL|\r\nEND\r\n' "$1" "$1" > "$1.RTL.4194400.PR\$"
}
half_renamed HALF SECOND
run lattice-convert HALF.RTL CHECK.ipuz
expect_contains "convert: the half renamed set finished" "HALF.RTL: an interrupted save of the grid and definitions was completed" "$out"
is_set "convert: the finished set" HALF SECOND

# The line names a name's control characters escaped.
half_renamed $'E\eX' SECOND
run lattice-convert $'E\eX.RTL' CHECK.ipuz
expect_contains "the finished line escapes the name" 'E\x1bX.RTL: an interrupted save' "$out"

# A refused argument writes and finishes nothing.
half_renamed HALF SECOND
run lattice-convert --table NOPE.LCT FIRST.RTL HALF.RTL
expect_eq "no table: refused" 2 "$code"
expect_eq "no table: the half renamed set untouched" yes "$([ -f 'HALF.RTL.4194400.PR$' ] && cmp -s HALF.RTL ALONE_FIRST.RTL && echo yes)"

# Names: a name without a base is refused, a non-ASCII one is the name the
# suite's other programs use (code page 437 on disk shown as UTF-8).
run lattice-convert FIRST.RTL DIR/.RTL
expect_eq "convert to DIR/.RTL: refused" 2 "$code"
expect_contains "convert to DIR/.RTL: said" "DIR/.RTL: needs a name before the extension" "$out"
run lattice-convert FIRST.RTL Rätsel.RTL
expect_eq "convert to Rätsel: converted" 0 "$code"
expect_eq "convert to Rätsel: the name on disk" "Rätsel.RTD Rätsel.RTL" "$(echo R*tsel.*)"

# lattice-make: the three files one set, planted pair files left alone.
fresh_workdir
cd "$work/run"
printf 'PAYLOAD|../victim\r\nEND\r\n' > 'M.RTL.77.PR$'
echo payload > PAYLOAD
run lattice-make --arrow --size 6x8 --seed 7 --output M
expect_eq "make beside a planted pair file: made" 0 "$code"
expect_contains "make beside a planted pair file: said" 'M.RTL.77.PR$: not a pair file of this puzzle' "$out"
expect_eq "make beside a planted pair file: the victim stays" victim "$(cat "$work/victim")"
mkdir -p made && cp M.RTL M.RTD M.PDF made/
rm -f 'M.RTL.77.PR$' PAYLOAD

# A stale half renamed save of the name is finished before lattice-make
# writes, never after over its files.
cp "$work/ALONE_FIRST.RTL" 'M.RTL.4194400.$$$'
printf 'M.RTL.4194400.$$$|M.RTL|\r\nEND\r\n' > 'M.RTL.4194400.PR$'
run lattice-make --arrow --size 6x8 --seed 7 --output M
expect_eq "make over a stale save: made" 0 "$code"
run lattice-make --check M
expect_eq "make over a stale save: the check passes" 0 "$code"
expect_eq "make over a stale save: its grid stays" yes "$(cmp -s M.RTL made/M.RTL && echo yes)"

# lattice-make --check finishes a set left half renamed.
cp "$work/ALONE_FIRST.RTL" M.RTL
cp made/M.RTL 'M.RTL.4194400.$$$'
printf 'M.RTL.4194400.$$$|M.RTL|\r\nEND\r\n' > 'M.RTL.4194400.PR$'
run lattice-make --check M
expect_eq "check of a half renamed set: passes" 0 "$code"
expect_contains "check of a half renamed set: said" "an interrupted save of the grid and definitions was completed" "$out"

# Killed after each change of its save: the old three files or the new.
kills=0
for step in $(seq 1 30); do
  cp made/M.RTL made/M.RTD made/M.PDF .
  set +e
  LATTICE_TEST_KILL_AFTER_STEP=$step "$bin/lattice-make" --arrow --size 6x8 --seed 8 --output M >/dev/null 2>&1
  made=$?
  set -e
  [ "$made" -eq 0 ] && break
  kills=$((kills + 1))
  run lattice-make --check M
  expect_eq "make killed after change $step: the check passes" 0 "$code"
  expect_eq "make killed after change $step: the new grid" no "$(cmp -s M.RTL made/M.RTL && echo yes || echo no)"
  expect_eq "make killed after change $step: the new print" no "$(cmp -s M.PDF made/M.PDF && echo yes || echo no)"
  expect_eq "make killed after change $step: nothing left beside" 0 "$(leftovers)"
done
echo "make kills: $kills"
expect_eq "a kill at each of lattice-make's changes" 11 "$kills"

# --output names.
for name in DIR/ .hidden; do
  run lattice-make --arrow --size 6x8 --seed 7 --output "$name"
  expect_eq "make --output $name: refused" 2 "$code"
  expect_contains "make --output $name: said" "--output $name: needs a name before the extension" "$out"
done
expect_eq "nothing hidden written" "" "$(ls -A | grep '^\.' || true)"
run lattice-make --arrow --size 6x8 --seed 7 --output Rätsel
expect_eq "make Rätsel: made" 0 "$code"
expect_contains "make Rätsel: said" "made Rätsel:" "$out"
expect_eq "make Rätsel: the names on disk" "Rätsel.PDF Rätsel.RTD Rätsel.RTL" "$(echo R*tsel.*)"

finish
