#!/usr/bin/env bash
# Printing from the grid editor in a real terminal under tmux: a small
# puzzle loaded with Ctrl-L is printed with Ctrl-F to a file through the
# shipped HP DeskJet definition, chosen in menu D (the printer's bytes,
# checked against a golden file), then, with PDF.PRT chosen again, to a PDF
# that poppler reads back with the grid numbers, the clues and one page: the
# first question names the file, the last says where it went. Then F3 makes
# an arrow puzzle of the size typed, sums it up, and Ctrl-F prints it with a
# solution word to another PDF: the grid on page 1, the solution on page 2.
source "$(dirname "$0")/lib.sh"
golden=$(cd "$(dirname "$0")/../lattice/output/testdata" && pwd)/terminal_numbered_hpdj500.golden
start_lattice_in_tmux
run=$work/run
keys() { tmux_ send-keys -t e2e "$@"; }
# answer QUESTION KEY: waits for the question in the message box, answers it.
answer() { check "question $1" "$1"; keys "$2"; sleep 0.1; }
# wait_for_file NAME: a print has ended when its file is there and the
# message box has closed.
wait_for_file() {
  for _ in $(seq 300); do
    [ -s "$run/$1" ] && ! screen_text | grep -qF "╔" && return 0
    sleep 0.1
  done
  echo "FAIL: no $1"; screen_text; failures=$((failures + 1))
}

# T A L #
# O # E S
# R O T E
printf 'TAL#\r\nO#ES\r\nROTE\r\n' > "$run/RAETSEL.RTL"
printf -- '-\r\nTAL=Senke\r\nES=F\x81rwort\r\nROTE=Farbe (Mz.).\r\n|\r\nTOR=Eingang\r\nLET=Netzball\r\nSE=Zeichen f\x81r Selen\r\n' \
  > "$run/RAETSEL.RTD"

check "main menu" "PC/MS-DOS"
# The shipped set-up prints as PDF; first the DeskJet.
keys D
check "printer menu, the shipped definition" "Druckerbeschreibung PDF"
keys F
check "definition prompt" "Neuer Name"
keys -l hpdj500
keys Enter
check "DeskJet chosen" "Druckerbeschreibung HPDJ500"
keys V
check "main menu after D" "Ihre Wahl"
keys E
check "editor" "Tasten (Rücktaste)"
keys C-l
check "name prompt" "Dateiname (Esc leert, leer = Abbruch): T.RTL"
for _ in 1 2 3 4 5; do keys BSpace; done
keys -l raetsel
keys Enter
answer "sperren (J/N)?" N
check "puzzle loaded" "R O T E"

# Numbered layout with solution, title and lengths to RAETSEL.RTF.
keys C-f
answer "Drucken mit HPDJ500, LPT1 (J/N)?" J
answer "Form:" Z
answer "Lösung mitdrucken" J
answer "Doppelte Randlinien" N
answer "Mit Überschrift" J
answer "Wortlängen" J
answer "eigener Zeile" N
check "destination prompt" "Ausgabedatei (PRN = Drucker)"
keys -l raetsel
keys Enter
answer "100 %: RAETSEL.RTF" Space
wait_for_file RAETSEL.RTF
expect_eq "printer's bytes" "$(od -An -tx1 "$golden")" "$(od -An -tx1 "$run/RAETSEL.RTF")"
expect_eq "starts with the reset" "1b 45" "$(head -c 2 "$run/RAETSEL.RTF" | od -An -tx1 | xargs)"
expect_contains "clue with its length" "Senke (3)" "$(tr -d '\033' < "$run/RAETSEL.RTF")"

# Menu D, F: the PDF definition; the printer question comes again.
keys Escape
check "main menu again" "Ihre Wahl"
keys D
check "printer menu" "Druckerbeschreibung HPDJ500"
keys F
check "definition prompt" "Neuer Name"
keys -l pdf
keys Enter
check "PDF chosen" "Druckerbeschreibung PDF"
keys V
check "main menu after D" "Ihre Wahl"
keys E
check "puzzle kept" "R O T E"
keys C-f
answer "Drucken mit PDF, RAETSEL.PDF (J/N)?" J
answer "Form:" Z
answer "Lösung mitdrucken" N
answer "Doppelte Randlinien" N
answer "Mit Überschrift" J
answer "Wortlängen" N
answer "eigener Zeile" N
answer "100 %: RAETSEL.PDF" Space
wait_for_file RAETSEL.PDF
if command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null; then
  text=$(pdftotext -layout "$run/RAETSEL.PDF" -)
  expect_eq "one page" "Pages: 1" "$(pdfinfo "$run/RAETSEL.PDF" | grep '^Pages:' | tr -s ' ')"
  expect_contains "title: the puzzle's name" "RAETSEL" "$text"
  [[ "$text" != *RAETSEL.* ]] && echo "ok: title without extension" ||
    { echo "FAIL: title with extension"; failures=$((failures + 1)); }
  # The grid scaled up to the page width: the numbers stand far apart.
  expect_contains "numbers of the first row" "1                       2" "$text"
  expect_contains "numbers of the second row" "3           4" "$text"
  expect_contains "across clues" "1 Senke; 3 Fürwort; 5 Farbe (Mz.)." "$text"
  expect_contains "down clues" "1 Eingang; 2 Netzball; 4 Zeichen für Selen." "$text"
  [[ "$text" != *ROTE* ]] && echo "ok: no solution letters" ||
    { echo "FAIL: solution letters printed"; failures=$((failures + 1)); }
else
  echo "FAIL: poppler-utils missing"; failures=$((failures + 1))
fi

# F3 with a size of its own, then the arrow print with a solution word.
keys C-r
sleep 0.3
if screen_text | grep -qF "Trotzdem (J/N)?"; then keys J; fi
keys F3
answer "Zeilen (3-50):" BSpace
keys BSpace
keys -l 8
keys Enter
answer "Spalten (3-60):" BSpace
keys BSpace
keys -l 10
keys Enter
for _ in $(seq 1200); do screen_text | grep -qF ", Erklärung: " && break; sleep 0.1; done
check "summary of F3" ", Erklärung: "
summary=$(screen_text | grep -F ", Erklärung: ")
words=$(sed -n 's/.*Wörter \([0-9]*\), Erklärung: \([0-9]*\).*/\1 \2/p' <<< "$summary")
expect_eq "every word clued" "$(cut -d' ' -f1 <<< "$words")" "$(cut -d' ' -f2 <<< "$words")"
keys Space
# The new grid has no name yet: the file name is the first question.
keys C-f
check "file name first" "Ausgabedatei (PRN = Drucker)"
keys -l pfeil
keys Enter
answer "Form:" S
answer "Lösung mitdrucken" J
answer "Doppelte Randlinien" N
answer "Mit Überschrift" J
check "solution word prompt" "Lösungswort"
keys -l EN
keys Enter
answer "100 %: PFEIL.PDF" Space
wait_for_file PFEIL.PDF
if command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null; then
  expect_eq "two pages" "Pages: 2" "$(pdfinfo "$run/PFEIL.PDF" | grep '^Pages:' | tr -s ' ')"
  page1=$(pdftotext -f 1 -l 1 "$run/PFEIL.PDF" -)
  page2=$(pdftotext -f 2 -l 2 "$run/PFEIL.PDF" -)
  expect_contains "the title on page 1" "PFEIL" "$page1"
  expect_contains "the title on page 2" "PFEIL" "$page2"
  expect_eq "the solution word on page 2 only" "0 1" \
    "$(grep -cx 'EN' <<< "$page1") $(grep -cx 'EN' <<< "$page2")"
fi

keys Escape
answer "Trotzdem (J/N)?" J
check "left the editor" "Ihre Wahl"
keys V
sleep 0.3
keys J
check "left with exit code 0" "exit=0"
finish
