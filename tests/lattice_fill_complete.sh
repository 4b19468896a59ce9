#!/usr/bin/env bash
# lattice-fill --engine complete as a process: a 5 x 5 block pattern filled
# from the shipped English list and checked word by word, a list that
# cannot fill it, a pattern without slots, and a bad engine name.
source "$(dirname "$0")/lib.sh"

shipped=$(cd "$(dirname "$0")/../data/wordsets/en" && pwd)
cd "$work"
# The shipped English words on a 5 x 5 puzzle.
{ printf '05x05\r\n'; tail -n +2 "$shipped/EN10X10.EBR"; } > EN5.EBR
printf '+   +\r\n     \r\n     \r\n     \r\n+   +\r\n' > PATTERN.RTL
run lattice-fill --engine complete --words EN5.EBR --grid PATTERN.RTL --seed 3 --output OUT.RTL
expect_eq "pattern filled" 0 "$code"
expect_contains "engine named" "engine complete: filled, slots 10/10" "$out"
mapfile -t rows < <(tr -d '\r' < OUT.RTL)
expect_eq "five rows" 5 "${#rows[@]}"
words=" $(tr -d '\r' < EN5.EBR | tr '\n' ' ') "
for i in 0 1 2 3 4; do
  row=${rows[$i]}
  column=""
  for j in 0 1 2 3 4; do column+="${rows[$j]:$i:1}"; done
  for word in "$row" "$column"; do
    word=${word#+}
    word=${word%+}
    expect_contains "word $word in the list" " $word " "$words"
  done
done
expect_eq "corner block kept" "+" "${rows[4]:4:1}"

# The same seed gives the same grid.
cp OUT.RTL FIRST.RTL
run lattice-fill --engine complete --words EN5.EBR --grid PATTERN.RTL --seed 3 --output OUT.RTL
expect_eq "same seed, same grid" "$(cat FIRST.RTL)" "$(cat OUT.RTL)"

# Three-letter words only: the five-letter slots have no candidate.
printf '05x05\r\n1\r\nA-Z=1\r\n\r\nABC\r\nCAB\r\n\r\n' > SHORT.EBR
run lattice-fill --engine complete --words SHORT.EBR --grid PATTERN.RTL --output OUT.RTL
expect_eq "no fill" 1 "$code"
expect_contains "no fill said" "engine complete: no fill exists" "$out"
expect_eq "no letter written" 0 "$(grep -c '[A-Z]' OUT.RTL || true)"
expect_eq "blocks kept" "+   +" "$(head -1 OUT.RTL | tr -d '\r')"

# Nothing to fill, and a wrong engine name: bad input.
printf '+++++\r\n+++++\r\n+++++\r\n+++++\r\n+++++\r\n' > BLOCKS.RTL
run lattice-fill --engine complete --words SHORT.EBR --grid BLOCKS.RTL --output OUT.RTL
expect_eq "no slot" 2 "$code"
expect_contains "no slot named" "BLOCKS.RTL: no run of two or more white cells" "$out"
run lattice-fill --engine quick --words SHORT.EBR --grid BLOCKS.RTL --output OUT.RTL
expect_eq "unknown engine" 2 "$code"
expect_eq "one line" 1 "$(printf '%s\n' "$out" | wc -l)"

# Words given complete: one the list lacks stays and is named, one given
# twice under the einmal flag leaves no fill.
printf '04x04\r\n1\r\nA-Z=1\r\n\r\nCATS\r\n\r\n' > CATS.EBR
printf 'XXXX\r\n++++\r\n    \r\n++++\r\n' > GIVEN.RTL
run lattice-fill --engine complete --words CATS.EBR --grid GIVEN.RTL --output OUT.RTL
expect_eq "given word kept" 0 "$code"
expect_contains "given word named" "given, not in the list: XXXX" "$out"
expect_eq "fill beside it" "CATS" "$(tr -d '\r' < OUT.RTL | sed -n 3p)"
printf 'CATS\r\n++++\r\nCATS\r\n++++\r\n' > TWICE.RTL
run lattice-fill --engine complete --words CATS.EBR --grid TWICE.RTL --output OUT.RTL
expect_eq "given twice: no fill" 1 "$code"
expect_contains "given twice named" "given twice, each word stands once: CATS" "$out"
run lattice-fill --help
expect_contains "help names the given words" "given, not in the list" "$out"

finish
