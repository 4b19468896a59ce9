#!/usr/bin/env bash
# The grid editor in a real 80 x 25 terminal under tmux: main menu E opens
# it, typed letters stand in the grid and the cursor figure follows them,
# F5 takes keys back, Esc with yes leaves it for the menu.
source "$(dirname "$0")/lib.sh"
start_lattice_in_tmux

check "main menu" "PC/MS-DOS"
tmux_ send-keys -t e2e E
check "editor side panel" "Tasten (Rücktaste)"
tmux_ send-keys -t e2e -l "ohr"
tmux_ send-keys -t e2e Enter
tmux_ send-keys -t e2e -l "h#e"
check "cursor figure" "Position   2/ 4"
rows=$(screen_text | head -2)
expect_eq "typed rows" "OHR|H#E" "$(printf '%s\n' "$rows" | cut -c1-3 | paste -sd'|')"
expect_contains "separator" "│" "$(screen_text | head -1)"
# F5 takes the last two keys back, the cursor with them.
tmux_ send-keys -t e2e F5
tmux_ send-keys -t e2e F5
check "cursor after undo" "Position   2/ 2"
expect_eq "rows after undo" "OHR|H" "$(screen_text | head -2 | cut -c1-3 | sed 's/ *$//' | paste -sd'|')"

tmux_ send-keys -t e2e Escape
check "question before discarding" "(J/N)?"
tmux_ send-keys -t e2e J
check "back in the main menu" "Ihre Wahl"
tmux_ send-keys -t e2e V
sleep 0.3
tmux_ send-keys -t e2e J
check "left with exit code 0" "exit=0"
finish
