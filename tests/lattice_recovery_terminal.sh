#!/usr/bin/env bash
# lattice ended from outside while its grid editor holds typed, unsaved
# letters, in a real 80 x 25 terminal under tmux: SIGHUP and SIGTERM give
# the terminal back and end lattice by the signal, a closed terminal ends
# it too, and each time the puzzle is left in RECOVER1.RTL and RECOVER1.RTD;
# the next start of the editor offers it (yes loads it, no drops it). Two
# editors hung up together keep a pair each; a puzzle that finds no free
# name is reported on stderr with exit code 2.
source "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || { echo "tmux missing"; exit 1; }
fresh_workdir
socket="$work/tmux.sock"
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# The screen of tmux session $session.
screen_text() { tmux_ capture-pane -p -t "$session"; }

# Room for a busy machine: up to 60 s for a text to appear.
wait_for() {
  for _ in $(seq 300); do
    screen_text | grep -qF -- "$1" && return 0
    sleep 0.2
  done
  return 1
}

# lattice in the work directory, in tmux session $session (e2e unless
# set); its process number goes to $work/pid, its stderr to $work/stderr,
# the terminal's mode before and after to $work/before and $work/after.
session=e2e
start() {
  rm -f "$work/pid" "$work/before" "$work/after" "$work/stderr"
  # A server told to go may still hold the socket: a new session would
  # reach it as it exits.
  for _ in $(seq 100); do tmux_ list-sessions >/dev/null 2>&1 || break; sleep 0.1; done
  tmux_ -f /dev/null new-session -d -x 80 -y 25 -s "$session" \
    "cd '$work/run' && stty -g > '$work/before'; \
     TERM=xterm-256color LANG=C.UTF-8 sh -c 'echo \$\$ > \"$work/pid\"; exec \"$bin/lattice\" 2>\"$work/stderr\"'; \
     echo \"exit=\$?\"; stty -g > '$work/after'; sleep 60"
  tmux_ set-option -t "$session" status off >/dev/null
  tmux_ resize-window -t "$session" -x 80 -y 25 2>/dev/null || true
}

# Starts lattice, opens the editor and types LETTERS (lower case).
type_in_editor() {
  start
  check "$1: main menu" "PC/MS-DOS"
  tmux_ send-keys -t "$session" E
  check "$1: editor" "Tasten (Rücktaste)"
  tmux_ send-keys -t "$session" -l "$2"
  check "$1: letters typed" "Position   1/ $((${#2} + 1))"
}

recovery_grid() { tr -d '\r' <"$work/run/RECOVER${1:-1}.RTL" 2>/dev/null || echo "<none>"; }

# Enters the editor of a new lattice and waits for the offer.
expect_offer() {
  start
  check "$1: main menu again" "PC/MS-DOS"
  tmux_ send-keys -t e2e E
  check "$1: the offer" "RECOVER1.RTL: ungesichertes Rätsel"
}

leave_lattice() {
  tmux_ send-keys -t e2e V
  sleep 0.3
  tmux_ send-keys -t e2e J
  check "$1: left with exit code 0" "exit=0"
  tmux_ kill-server 2>/dev/null || true
}

for round in "HUP 129 ohr J" "TERM 143 ab N"; do
  read -r signal status letters answer <<<"$round"
  type_in_editor "$signal" "$letters"
  kill -"$signal" "$(cat "$work/pid")"
  check "$signal: ended by the signal" "exit=$status"
  expect_eq "$signal: normal screen" 0 "$(tmux_ display -p -t e2e '#{alternate_on}')"
  expect_eq "$signal: mouse reports off" "0 0" \
    "$(tmux_ display -p -t e2e '#{mouse_any_flag} #{mouse_sgr_flag}')"
  for _ in $(seq 300); do [ -s "$work/after" ] && break; sleep 0.2; done
  expect_eq "$signal: terminal mode as before" "$(cat "$work/before")" "$(cat "$work/after" 2>/dev/null)"
  expect_eq "$signal: recovery grid" "${letters^^}" "$(recovery_grid)"
  expect_eq "$signal: recovery definitions" "- |" \
    "$(tr -d '\r' <"$work/run/RECOVER1.RTD" 2>/dev/null | paste -sd' ')"
  tmux_ kill-server 2>/dev/null || true

  expect_offer "$signal"
  tmux_ send-keys -t e2e "$answer"
  if [ "$answer" = J ]; then
    # A narrow grid shows in the wide view, unsaved: leaving asks.
    check "$signal: puzzle loaded" "O H R"
    tmux_ send-keys -t e2e Escape
    check "$signal: question before discarding" "(J/N)?"
    tmux_ send-keys -t e2e J
  else
    tmux_ send-keys -t e2e Escape
  fi
  check "$signal: back in the main menu" "Ihre Wahl"
  expect_eq "$signal: recovery pair removed" "" "$(ls "$work/run" | grep -i '^recover' || true)"
  leave_lattice "$signal"
done

# The terminal itself goes away (its window closed): lattice gets SIGHUP
# and finds its input gone.
type_in_editor "closed terminal" "xyz"
pid=$(cat "$work/pid")
tmux_ kill-server
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: closed terminal: lattice still runs"; failures=$((failures + 1))
  kill -KILL "$pid" 2>/dev/null || true
else
  echo "ok: closed terminal: lattice ended"
fi
expect_eq "closed terminal: recovery grid" "XYZ" "$(recovery_grid)"
expect_offer "closed terminal"
tmux_ send-keys -t e2e N
tmux_ send-keys -t e2e Escape
check "closed terminal: back in the main menu" "Ihre Wahl"
leave_lattice "closed terminal"

# Two editors in one work directory hung up together, as at a logout: each
# keeps its puzzle in a pair of its own, and the next start offers both.
session=e2e
type_in_editor "first of two" "eins"
first=$(cat "$work/pid")
session=e2f
type_in_editor "second of two" "zwei"
second=$(cat "$work/pid")
kill -HUP "$first" "$second"
check "second of two: ended by the signal" "exit=129"
session=e2e
check "first of two: ended by the signal" "exit=129"
expect_eq "two editors: both puzzles kept" "EINS ZWEI" \
  "$(printf '%s\n' "$(recovery_grid 1)" "$(recovery_grid 2)" | sort | paste -sd' ')"
tmux_ kill-server 2>/dev/null || true
expect_offer "two editors"
tmux_ send-keys -t e2e N
check "two editors: the second offered next" "RECOVER2.RTL: ungesichertes Rätsel"
tmux_ send-keys -t e2e N
tmux_ send-keys -t e2e Escape
check "two editors: back in the main menu" "Ihre Wahl"
expect_eq "two editors: both pairs removed" "" "$(ls "$work/run" | grep -i '^recover' || true)"
leave_lattice "two editors"

# No name is free for the puzzle (every number taken by a directory): the
# loss is said on stderr and lattice ends with exit code 2.
mkdir "$work/run/RECOVER"{1..999}.RTL
type_in_editor "no free name" "los"
kill -HUP "$(cat "$work/pid")"
check "no free name: exit code 2" "exit=2"
expect_eq "no free name: said on stderr" \
  "RECOVER999.RTL: the unsaved puzzle cannot be written (error 80)" "$(cat "$work/stderr")"
tmux_ kill-server 2>/dev/null || true

finish
