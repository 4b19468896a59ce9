#!/usr/bin/env bash
# lattice in a real 80 x 25 terminal under tmux, on the shipped defaults
# (German word sets, word list loaded at start): the title line and the menu
# appear, and the leaving letter and yes end it.
source "$(dirname "$0")/lib.sh"
start_lattice_in_tmux

if wait_for "PC/MS-DOS"; then
  expect_contains "title line" "LATTICE   2.14   26-VIII-1997   PC/MS-DOS   " "$(screen_text | head -1)"
else
  echo "FAIL: no title line"; screen_text; failures=$((failures + 1))
fi
menu=$(screen_text)
expect_contains "menu shows the help letter" "H" "$menu"

tmux_ send-keys -t e2e V
sleep 0.3
tmux_ send-keys -t e2e J
if wait_for "exit=0"; then
  echo "ok: left with exit code 0"
else
  echo "FAIL: did not end"; screen_text; failures=$((failures + 1))
fi
finish
