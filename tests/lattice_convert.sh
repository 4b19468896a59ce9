#!/usr/bin/env bash
# lattice-convert as a process: a clued puzzle through .puz and .ipuz and
# back byte for byte, the .puz header as other programs read it, files as
# other programs write them, the letter table, and the refusals with exit
# status 2 and one line naming the file (its control bytes escaped).
source "$(dirname "$0")/lib.sh"
shipped=$(cd "$(dirname "$0")/../data" && pwd)

cd "$work"
printf 'BAT#\r\nA#OX\r\nGOAD\r\n' > P.RTL
printf -- '-\r\nBAT=Bat\r\nOX=Beast\r\nGOAD=Spur \x84\r\n|\r\nBAG=Sack\r\nTOA=Tree\r\nXD=Laugh\r\n' > P.RTD

for format in puz ipuz; do
  run lattice-convert P.RTL "P.$format"
  expect_eq "RTL to $format" 0 "$code"
  expect_eq "RTL to $format says nothing" "" "$out"
  run lattice-convert "P.$format" "BACK_$format.RTL"
  expect_eq "$format to RTL" 0 "$code"
  expect_eq "$format grid byte for byte" "$(od -c P.RTL)" "$(od -c "BACK_$format.RTL")"
  expect_eq "$format definitions byte for byte" "$(od -c P.RTD)" "$(od -c "BACK_$format.RTD")"
done

# The .puz header: magic, 4 x 3 cells, 6 clues; the clues in number order.
expect_eq "puz magic" "ACROSS&DOWN" "$(dd if=P.puz bs=1 skip=2 count=11 2>/dev/null)"
expect_eq "puz size and clue count" "4 3 6 0" "$(od -An -tu1 -j44 -N4 P.puz | xargs)"
expect_contains "puz clues in order" "Bat" "$(tr '\0' '\n' < P.puz)"
expect_eq "puz solution" "BAT.A.OXGOAD" "$(dd if=P.puz bs=1 skip=52 count=12 2>/dev/null)"
# A file name line before the header, as some download sites add it.
{ printf 'P.puz\r\n      '; cat P.puz; } > PREFIXED.puz
run lattice-convert PREFIXED.puz PREFIXED.RTL
expect_eq "puz after 13 other bytes" 0 "$code"
expect_eq "puz after 13 other bytes, grid" "$(od -c P.RTL)" "$(od -c PREFIXED.RTL)"
expect_eq "puz after 13 other bytes, definitions" "$(od -c P.RTD)" "$(od -c PREFIXED.RTD)"
expect_contains "ipuz crossword kind" '"http://ipuz.org/crossword#1"' "$(cat P.ipuz)"
expect_contains "ipuz clue in UTF-8" 'Spur ä' "$(cat P.ipuz)"

# Clues of other programs: HTML as plain text, enumerations kept.
cat > HTML.ipuz <<'EOF2'
{"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 1},
 "puzzle": [[1, 0, 0]], "solution": [["A", "B", "C"]],
 "clues": {"Across": [{"number": 1, "clue": "Geb&auml;ck <b>fett</b>", "enumeration": "3"}]}}
EOF2
run lattice-convert HTML.ipuz HTML.RTL
expect_eq "ipuz with HTML" 0 "$code"
expect_eq "HTML and enumeration in the definition" "$(printf -- '-\r\nABC=Geb\x84ck fett (3)\r\n|\r\n')" "$(cat HTML.RTD)"

# The letter table: --table, else the one LATTICE.CFG in the current
# directory names, else A..Z. The German table reads the A-umlaut as A.
cp "$shipped/GERMAN.LCT" .
cat > BAER.ipuz <<'EOF2'
{"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 1},
 "puzzle": [[1, 0, 0]], "solution": [["B", "\u00c4", "R"]], "clues": {"Across": [[1, "Tier"]]}}
EOF2
run lattice-convert BAER.ipuz PLAIN.RTL
expect_eq "A-Z: the umlaut cell stays blank" "B R" "$(tr -d '\r' < PLAIN.RTL)"
run lattice-convert --table GERMAN.LCT BAER.ipuz GERMAN.RTL
expect_eq "--table GERMAN.LCT" 0 "$code"
expect_eq "German table: the umlaut read as A" "BAR" "$(tr -d '\r' < GERMAN.RTL)"
mkdir CONFIGURED && cp GERMAN.LCT BAER.ipuz CONFIGURED/
printf 'LETTERCONVERT: GERMAN\r\n' > CONFIGURED/LATTICE.CFG
out=$(cd CONFIGURED && "$bin/lattice-convert" BAER.ipuz BAER.RTL 2>&1)
expect_eq "the table of LATTICE.CFG" "BAR" "$(tr -d '\r' < CONFIGURED/BAER.RTL)"
run lattice-convert --table NONE.LCT BAER.ipuz OUT.RTL
expect_eq "missing table refused" "2 NONE.LCT: cannot be opened" "$code $out"
run lattice-convert --help
expect_contains "help names --table" "--table FILE.LCT" "$out"

# Refusals: exit 2, one line naming the file, nothing written.
printf 'ACROSS&DOWN' > SHORT.puz
cp P.puz BADSUM.puz
printf '\x00' | dd of=BADSUM.puz bs=1 seek=0 conv=notrunc 2>/dev/null
printf '[1, 2]' > ARRAY.ipuz
printf '{"kind": ["http://ipuz.org/crossword#1"], "title": "\xff"}' > LATIN1.ipuz
# A block value nested 100,000 deep (200 KB) once overflowed the stack.
{ printf '{"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 1},\n'
  printf ' "puzzle": [[1, 0]], "block": '
  printf '{"a":%.0s' $(seq 100000); printf '0'; printf '}%.0s' $(seq 100000); printf '}'; } > DEEP.ipuz
for bad in "SHORT.puz:truncated" "BADSUM.puz:wrong file checksum" "ARRAY.ipuz:the JSON text is not an object" \
            "LATIN1.ipuz:not UTF-8" "DEEP.ipuz:nested deeper than 512 levels" \
            "MISSING.RTL:cannot be opened" "P.doc:unknown kind"; do
  name=${bad%%:*}
  run lattice-convert "$name" OUT.RTL
  expect_eq "$name refused" 2 "$code"
  expect_eq "$name one line" 1 "$(printf '%s\n' "$out" | wc -l)"
  expect_contains "$name named with its fault" "$name: ${bad#*:}" "$out"
done
expect_eq "nothing written" "" "$(ls OUT.* 2>/dev/null || true)"

# Control bytes from files and names are escaped: an extra section named
# ESC [ 2 J (with a wrong checksum) must not clear the terminal.
{ cat P.puz; printf '\033[2J\001\000\000\000x\000'; } > ESC.puz
run lattice-convert ESC.puz OUT.RTL
expect_eq "section name escaped" 'ESC.puz: wrong checksum of extra section \x1b[2J' "$out"
run lattice-convert "$(printf 'T\033]0;X\a.RTL')" OUT.RTL
expect_eq "file name escaped" 'T\x1b]0;X\x07.RTL: cannot be opened' "$out"

# Definitions that exist but cannot be read refuse the conversion; a FIFO
# does not block it. Only a missing .RTD means a puzzle without clues.
cp P.RTL FIFO.RTL && mkfifo FIFO.RTD
cp P.RTL DIR.RTL && mkdir DIR.RTD
cp P.RTL LOCKED.RTL && cp P.RTD LOCKED.RTD && chmod 000 LOCKED.RTD
unreadable="FIFO DIR"
[ "$(id -u)" = 0 ] || unreadable="$unreadable LOCKED"  # root reads any file
for name in $unreadable; do
  set +e
  out=$(timeout 20 "$bin/lattice-convert" "$name.RTL" OUT.ipuz 2>&1)
  code=$?
  set -e
  expect_eq "$name.RTD refused" 2 "$code"
  expect_eq "$name.RTD named" "$name.RTD: cannot be read" "$out"
done
expect_eq "nothing written for unreadable definitions" "" "$(ls OUT.* 2>/dev/null || true)"
cp P.RTL NOCLUES.RTL
run lattice-convert NOCLUES.RTL NOCLUES.ipuz
expect_eq "missing .RTD: no clues" 0 "$code"
expect_contains "missing .RTD: empty clue lists" '"Across": []' "$(cat NOCLUES.ipuz)"
run lattice-convert P.RTL
expect_eq "missing OUT" 2 "$code"
run lattice-convert --help
expect_eq "help" 0 "$code"

finish
