#!/usr/bin/env bash
# lattice ended from outside while its grid editor holds typed, unsaved
# letters, in a real 80 x 25 terminal under tmux: SIGHUP and SIGTERM give
# the terminal back and end lattice by the signal, a closed terminal ends
# it too, and each time the puzzle is left in RECOVER.RTL and RECOVER.RTD;
# the next start of the editor offers it (yes loads it, no drops it).
source "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || { echo "tmux missing"; exit 1; }
fresh_workdir
socket="$work/tmux.sock"
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# Room for a busy machine: up to 60 s for a text to appear.
wait_for() {
  for _ in $(seq 300); do
    screen_text | grep -qF -- "$1" && return 0
    sleep 0.2
  done
  return 1
}

# lattice in the work directory; its process number goes to $work/pid, the
# terminal's mode before and after to $work/before and $work/after.
start() {
  rm -f "$work/pid" "$work/before" "$work/after"
  tmux_ -f /dev/null new-session -d -x 80 -y 25 -s e2e \
    "cd '$work/run' && stty -g > '$work/before'; \
     TERM=xterm-256color LANG=C.UTF-8 sh -c 'echo \$\$ > \"$work/pid\"; exec \"$bin/lattice\"'; \
     echo \"exit=\$?\"; stty -g > '$work/after'; sleep 60"
  tmux_ set-option -t e2e status off >/dev/null
  tmux_ resize-window -t e2e -x 80 -y 25 2>/dev/null || true
}

# Starts lattice, opens the editor and types LETTERS (lower case).
type_in_editor() {
  start
  check "$1: main menu" "PC/MS-DOS"
  tmux_ send-keys -t e2e E
  check "$1: editor" "Tasten (Rücktaste)"
  tmux_ send-keys -t e2e -l "$2"
  check "$1: letters typed" "Position   1/ $((${#2} + 1))"
}

recovery_grid() { tr -d '\r' <"$work/run/RECOVER.RTL" 2>/dev/null || echo "<none>"; }

# Enters the editor of a new lattice and waits for the offer.
expect_offer() {
  start
  check "$1: main menu again" "PC/MS-DOS"
  tmux_ send-keys -t e2e E
  check "$1: the offer" "RECOVER.RTL: ungesichertes Rätsel"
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
    "$(tr -d '\r' <"$work/run/RECOVER.RTD" 2>/dev/null | paste -sd' ')"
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
  expect_eq "$signal: recovery pair removed" "" "$(ls "$work/run" | grep -i '^recover\.' || true)"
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

finish
