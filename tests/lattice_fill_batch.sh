#!/usr/bin/env bash
# lattice-fill as a process: a small block pattern filled and checked, the
# shipped German word list on a free 10 x 10 puzzle, and every exit status.
source "$(dirname "$0")/lib.sh"

cd "$work"
# The words of two or more letters standing more than once in grid file $1.
repeated_words() {
  tr -d '\r' < "$1" | awk '
  { rows[NR] = $0; if (length($0) > width) width = length($0) }
  function take(line,   n, i, w) {
    n = split(line, w, /[^A-Z]+/)
    for (i = 1; i <= n; ++i) if (length(w[i]) >= 2) count[w[i]]++
  }
  END {
    for (r = 1; r <= NR; ++r) take(rows[r])
    for (c = 1; c <= width; ++c) {
      line = ""
      for (r = 1; r <= NR; ++r) line = line (c <= length(rows[r]) ? substr(rows[r], c, 1) : " ")
      take(line)
    }
    for (w in count) if (count[w] > 1) printf "%s ", w
  }'
}

# A 4 x 4 word list and a pattern with one block per row.
printf '04x04\r\n1\r\nA-Z=1\r\n\r\nABC\r\nBAD\r\nCAB\r\nDAB\r\nADA\r\nBAB\r\nCAD\r\nCBA\r\nABA\r\nDAD\r\n\r\n' > SMALL.EBR
printf '   +\r\n   +\r\n   +\r\n++++\r\n' > PATTERN.RTL
run lattice-fill --words SMALL.EBR --grid PATTERN.RTL --pattern --auto --seed 5 --attempts 50 --output OUT.RTL
expect_eq "pattern filled" 0 "$code"
expect_contains "summary line" "attempts 50, score 9, time " "$out"
mapfile -t rows < <(tr -d '\r' < OUT.RTL)
expect_eq "four rows" 4 "${#rows[@]}"
expect_eq "block row kept" "++++" "${rows[3]}"
words=" $(tr -d '\r' < SMALL.EBR | tr '\n' ' ') "
for i in 0 1 2; do
  row=${rows[$i]}
  expect_eq "row $((i + 1)) closed by its block" "+" "${row:3:1}"
  expect_contains "row $((i + 1)) in the list" " ${row:0:3} " "$words"
  column="${rows[0]:$i:1}${rows[1]:$i:1}${rows[2]:$i:1}"
  expect_contains "column $((i + 1)) in the list" " $column " "$words"
done
expect_eq "no word twice in the pattern" "" "$(repeated_words OUT.RTL)"
expect_contains "CR LF lines" $'\r' "$(cat OUT.RTL)"

# The same seed gives the same grid.
cp OUT.RTL FIRST.RTL
run lattice-fill --words SMALL.EBR --grid PATTERN.RTL --pattern --auto --seed 5 --attempts 50 --output OUT.RTL
expect_eq "same seed, same grid" "$(cat FIRST.RTL)" "$(cat OUT.RTL)"

printf '\r\n' > EMPTY.RTL
# With the einmal flag no word of two or more letters stands twice, also
# none that formed by crossings: short words over few letters, several seeds.
printf '06x06\r\n1\r\nA-Z=1\r\n\r\nAB\r\nABA\r\nABBA\r\nAD\r\nADA\r\nBA\r\nBAB\r\nBAD\r\nBADA\r\nDA\r\nDAB\r\nDAD\r\n\r\n' > SHORT.EBR
for seed in 1 2 3 4 5 6 7 8; do
  run lattice-fill --words SHORT.EBR --grid EMPTY.RTL --auto --seed "$seed" --attempts 20 --output OUT.RTL
  repeats=$(repeated_words OUT.RTL)
  expect_eq "seed $seed: no word twice" "" "$repeats"
done

# The shipped German list on a free 10 x 10 puzzle.
run lattice-fill --words "$build/data/wordsets/de/DE10X10.EBR" --grid EMPTY.RTL --seed 1 --output DE.RTL
expect_eq "German 10 x 10 filled" 0 "$code"
expect_eq "German grid has 10 rows" 10 "$(wc -l < DE.RTL)"

# A list whose words cannot fit ends without a grid.
printf '04x04\r\n1\r\nA-Z=1\r\n\r\nABCDEFG\r\n\r\n' > LONG.EBR
run lattice-fill --words LONG.EBR --grid EMPTY.RTL --output OUT.RTL --auto --attempts 3
expect_eq "nothing fits" 1 "$code"

# Bad input: exit 2 with a line naming the file.
run lattice-fill --words MISSING.EBR --grid EMPTY.RTL --output OUT.RTL
expect_eq "missing word list" 2 "$code"
expect_contains "missing word list named" "MISSING.EBR: cannot be opened" "$out"
run lattice-fill --words "$(printf 'X\033[2J.EBR')" --grid EMPTY.RTL --output OUT.RTL
expect_eq "control bytes of a name escaped" 'lattice-fill: X\x1b[2J.EBR: cannot be opened' "$out"
run lattice-fill --words SMALL.EBR --grid MISSING.RTL --output OUT.RTL
expect_eq "missing grid" 2 "$code"
expect_contains "missing grid named" "MISSING.RTL" "$out"
printf '4x4\r\n1\r\n\r\nAB\r\n\r\n' > BAD.EBR
run lattice-fill --words BAD.EBR --grid EMPTY.RTL --output OUT.RTL
expect_eq "malformed word list" 2 "$code"
expect_contains "malformed word list named" "BAD.EBR: line 1" "$out"
printf '04x04\r\n1\r\n\r\nAB\r\nAB\r\n\r\n' > TWICE.EBR
run lattice-fill --words TWICE.EBR --grid EMPTY.RTL --output OUT.RTL
expect_eq "word twice" 2 "$code"
expect_contains "word twice named" "TWICE.EBR: line 5: AB stands twice" "$out"
printf '\r\n\r\n\r\n\r\n\r\nABCDEF\r\n' > WIDE.RTL
run lattice-fill --words SMALL.EBR --grid WIDE.RTL --output OUT.RTL
expect_eq "grid larger than the size" 2 "$code"
expect_contains "grid named" "WIDE.RTL: row 6, column 1 lies outside" "$out"
for bad in "--attempts 0" "--attempts -3" "--attempts 99999999999999999999" "--seed -1" \
           "--time-limit 0" "--start 0,1" "--start 3" "--variant X" "--frobnicate"; do
  # shellcheck disable=SC2086
  run lattice-fill --words SMALL.EBR --grid EMPTY.RTL --output OUT.RTL $bad
  expect_eq "bad argument $bad" 2 "$code"
  expect_eq "one line for $bad" 1 "$(printf '%s\n' "$out" | wc -l)"
done
run lattice-fill --words SMALL.EBR --grid EMPTY.RTL
expect_eq "output missing" 2 "$code"
run lattice-fill --help
expect_eq "help" 0 "$code"
expect_contains "help text" "--time-limit" "$out"

finish
