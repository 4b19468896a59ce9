#!/usr/bin/env bash
# lexedit in a real 80 x 25 terminal under tmux, on the user's own dictionary
# of a fresh work directory: the title and the menu appear, one typed entry
# is stored both ways in code page 437, and the leave letter ends with 0.
source "$(dirname "$0")/lib.sh"
start_in_tmux lexedit LEXICON

if wait_for "LEXEDIT"; then
  expect_contains "title line" "LEXEDIT   gérer les données de m.c.   2.14   26-VIII-1997   direct" \
    "$(screen_text | head -1)"
else
  echo "FAIL: no title line"; screen_text; failures=$((failures + 1))
fi

lexedit_type_entry chat "félin"
sleep 0.3
tmux_ send-keys -t e2e Enter
sleep 0.3
tmux_ send-keys -t e2e Q
if wait_for "exit=0"; then
  echo "ok: left with exit code 0"
else
  echo "FAIL: did not end"; screen_text; failures=$((failures + 1))
fi
bytes() { od -An -tx1 | tr -s ' \n' ' '; }
expect_eq "forward entry" "$(printf 'CHAT=f\202lin\r\n' | bytes)" \
  "$(bytes < "$work/run/LEXICON/LEXICONC.DAT")"
expect_eq "reverse entry" "$(printf 'f\202lin=CHAT\r\n' | bytes)" \
  "$(bytes < "$work/run/LEXICON/LEXICONF.DAT")"
finish
