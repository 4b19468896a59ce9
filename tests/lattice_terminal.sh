#!/usr/bin/env bash
# lattice in a real 80 x 25 terminal under tmux, on the shipped defaults
# (German word sets, word list loaded at start): the title line and the menu
# appear, and the leaving letter and yes end it.
source "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || { echo "tmux missing"; exit 1; }

fresh_workdir
socket="$work/tmux.sock"
tmux_() { tmux -S "$socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

tmux_ -f /dev/null new-session -d -x 80 -y 25 -s e2e \
  "cd '$work/run' && TERM=xterm-256color LANG=C.UTF-8 '$bin/lattice'; echo \"exit=\$?\"; sleep 30"
tmux_ set-option -t e2e status off >/dev/null
tmux_ resize-window -t e2e -x 80 -y 25 2>/dev/null || true

screen_text() { tmux_ capture-pane -p -t e2e; }
wait_for() {  # wait_for TEXT: polls the pane for up to 30 s
  for _ in $(seq 300); do
    screen_text | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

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
