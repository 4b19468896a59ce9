#!/usr/bin/env bash
# lattice-make as a process, in work directories prepared as the run script
# prepares them: a German and an English arrow puzzle from the shipped word
# sets, every word of the grid file with an entry in the definitions file
# and a clue cell, the same seed giving the same files byte for byte, a
# solution word, the check, and every exit status.
source "$(dirname "$0")/lib.sh"
# The files hold code page 437 bytes: text tools take them byte by byte.
export LC_ALL=C

grid_words() {  # grid_words FILE: the words of two or more letters in grid order, across then down
  tr -d '\r' < "$1" | awk '
    { rows[NR] = $0 }
    function cell(x, y) { return y > NR ? " " : substr(rows[y] " ", x, 1) }
    function letter(x, y) { return cell(x, y) ~ /[A-Z]/ }
    END {
      for (y = 1; y <= NR; y++)
        for (x = 1; x <= length(rows[y]); x++)
          if (letter(x, y) && !letter(x - 1, y) && letter(x + 1, y)) {
            word = ""
            for (i = x; letter(i, y); i++) word = word cell(i, y)
            print word
          }
      print "|"
      for (y = 1; y <= NR; y++)
        for (x = 1; x <= length(rows[y]); x++)
          if (letter(x, y) && !letter(x, y - 1) && letter(x, y + 1)) {
            word = ""
            for (i = y; letter(x, i); i++) word = word cell(x, i)
            print word
          }
    }'
}
entry_words() {  # entry_words FILE: the words of the entries, "|" between the lists
  tr -d '\r' < "$1" | sed -n '2,$p' | sed 's/=.*//'
}
# every_word_has_an_entry LANGUAGE NAME: the words of NAME.RTL are the words
# of the entries of NAME.RTD, no definition is empty, and the check finds a
# clue cell for every word.
every_word_has_an_entry() {
  expect_eq "$1: every word of the grid has its entry, in grid order" \
    "$(grid_words "$2.RTL")" "$(entry_words "$2.RTD")"
  expect_eq "$1: no empty definition" 0 "$(tr -d '\r' < "$2.RTD" | grep -c '=$' || true)"
  run lattice-make --check "$2"
  expect_eq "$1: every word with a clue cell" 0 "$code"
  expect_contains "$1: check said so" "every one with a clue and a clue cell" "$out"
}

# German, from the shipped defaults.
fresh_workdir
cd "$work/run"
run lattice-make --arrow --size 10x12 --seed 7 --output RAETSEL
expect_eq "German puzzle made" 0 "$code"
expect_contains "German summary" "made RAETSEL: 10 x 12, " "$out"
expect_contains "every word clued" " clued, seed 7, " "$out"
words=$(printf '%s\n' "$out" | sed -n 's/.*, \([0-9]*\) words, \([0-9]*\) clued.*/\1 \2/p')
expect_eq "as many clued as words" "${words% *}" "${words#* }"
expect_eq "ten rows" 10 "$(wc -l < RAETSEL.RTL)"
expect_eq "first row all blocks" "++++++++++++" "$(head -1 RAETSEL.RTL | tr -d '\r')"
expect_eq "a PDF" "%PDF" "$(head -c 4 RAETSEL.PDF)"
every_word_has_an_entry German RAETSEL

# The same seed gives the same three files, byte for byte.
mkdir FIRST && cp RAETSEL.RTL RAETSEL.RTD RAETSEL.PDF FIRST/
run lattice-make --arrow --size 10x12 --seed 7 --output RAETSEL
for file in RAETSEL.RTL RAETSEL.RTD RAETSEL.PDF; do
  expect_eq "same seed, same $file" "ok" "$(cmp -s "FIRST/$file" "$file" && echo ok || echo differs)"
done

# A solution word hidden in the letters of the puzzle.
run lattice-make --arrow --size 10x12 --seed 7 --solution ERDE --output LOESUNG
expect_eq "puzzle with a solution word" 0 "$code"
expect_eq "same puzzle with the solution word" "$(cat RAETSEL.RTL)" "$(cat LOESUNG.RTL)"

# A definition taken away: the check names the word.
word=$(tr -d '\r' < RAETSEL.RTD | sed -n '2s/=.*//p')
sed '2s/=.*/=\r/' RAETSEL.RTD > CUT.RTD
cp RAETSEL.RTL CUT.RTL
run lattice-make --check CUT
expect_eq "check of a puzzle with a word unclued" 1 "$code"
expect_contains "the unclued word named" "without a clue: $word" "$out"

# Bad input: one line naming the argument or file, status 2, nothing written.
run lattice-make --arrow --size 2x12 --output BAD
expect_eq "size too small" 2 "$code"
expect_eq "size too small, one line" "lattice-make: --size takes ROWSxCOLUMNS from 3x3 to 50x60" "$out"
run lattice-make --arrow --size 51x60 --output BAD
expect_eq "size too large" 2 "$code"
printf '+A\r\n' > ROW1.RTL
run lattice-make --arrow --size 10x12 --grid ROW1.RTL --output BAD
expect_eq "letters in the first row" 2 "$code"
expect_contains "letters in the first row named" "lattice-make: ROW1.RTL: letters in the first row" "$out"
run lattice-make --size 10x12 --output BAD
expect_eq "no kind named" 2 "$code"
expect_eq "nothing written on bad input" "" "$(ls BAD.* 2>/dev/null || true)"
run lattice-make --help
expect_eq "help" 0 "$code"
expect_contains "help names the time limit" "--time-limit" "$out"

# A word set that cannot fill the size: status 1 at the time limit,
# nothing written.
printf 'DATABASEPATHS: TINY\r\nLETTERCONVERT: AMERICA\r\n' > LATTICE.CFG
printf 'TINY\r\n' > TINY.PTH
for letter in A B C D E F G H I J K L M N O P Q R S T U V W X Y Z _; do : > "TINY$letter.DAT"; done
printf 'AB=Zwei\r\n' > TINYA.DAT
run lattice-make --arrow --size 6x6 --time-limit 1 --output NONE
expect_eq "no puzzle in the time limit" 1 "$code"
expect_contains "none found said" "no arrow puzzle NONE found" "$out"
expect_eq "nothing written without a puzzle" "" "$(ls NONE.* 2>/dev/null || true)"
# A word set without a clue that fits: status 2.
printf 'ABC=Ein viel zu langer Hinweis, der in kein Feld passt\r\n' > TINYA.DAT
run lattice-make --arrow --size 6x6 --output NONE
expect_eq "no word with a fitting clue" 2 "$code"
expect_contains "no word with a fitting clue said" "no word of the word sets has a clue that fits" "$out"
# A directory without a configuration: status 2 naming it.
mkdir EMPTY && cd EMPTY
run lattice-make --arrow --size 6x6 --output NONE
expect_eq "no configuration" 2 "$code"
expect_contains "no configuration named" "lattice-make: LATTICE.CFG: cannot be read" "$out"
cd ..

# English, from the shipped English defaults.
rm -rf "$work/en"
bash "$(dirname "${BASH_SOURCE[0]}")/../tools/setup/workdir.sh" "$build/data" en "$work/en"
cd "$work/en"
run lattice-make --arrow --size 9x11 --seed 3 --output PUZZLE
expect_eq "English puzzle made" 0 "$code"
expect_contains "English summary" "made PUZZLE: 9 x 11, " "$out"
every_word_has_an_entry English PUZZLE

finish
