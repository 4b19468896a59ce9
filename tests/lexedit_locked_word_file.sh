#!/usr/bin/env bash
# Another program holds a letter file locked (flock(1)) while lexedit, in a
# real terminal, inserts an entry into it: lexedit says so and waits; the
# entry goes in once the lock is given back, and Esc gives up with the letter
# file unchanged and no copy file left.
source "$(dirname "$0")/lib.sh"
command -v flock >/dev/null || { echo "flock missing"; exit 1; }
start_in_tmux lexedit LEXICON
letter_file="$work/run/LEXICON/LEXICONC.DAT"
printf 'CA=clue\r\n' > "$letter_file"

holder=
hold() {  # flock keeps the lock itself (-o), so ending it gives the lock back
  flock -o "$letter_file" sleep 120 &
  holder=$!
  for _ in $(seq 100); do
    flock -n "$letter_file" true || return 0
    sleep 0.1
  done
}
release() {
  pkill -P "$holder" sleep 2>/dev/null || true
  kill "$holder" 2>/dev/null || true
  wait "$holder" 2>/dev/null || true
}
trap 'release; tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# end_type_in: an empty word ends the type-in command.
end_type_in() {
  sleep 0.5
  tmux_ send-keys -t e2e Enter
  sleep 0.3
}

wait_for "LEXEDIT" || true
hold
lexedit_type_entry chat felin
check "the wait is shown" "LEXICONC.DAT : verrouillé par un autre programme"
release
wait_for "Entrée ajoutée" || true
end_type_in
expect_eq "inserted once the lock went" "$(printf 'CA=clue\r\nCHAT=felin\r\n')" "$(cat "$letter_file")"

hold
lexedit_type_entry coq oiseau
check "the wait is shown again" "verrouillé par un autre programme"
tmux_ send-keys -t e2e Escape
check "Esc gives up" "LEXICONC.DAT : toujours verrouillé ; rien n'est changé."
tmux_ send-keys -t e2e Enter  # the pause after the report
end_type_in
release
expect_eq "nothing changed after Esc" "$(printf 'CA=clue\r\nCHAT=felin\r\n')" "$(cat "$letter_file")"
expect_eq "no copy file left" "" "$(ls "$work/run/LEXICON" | grep -i '\.cop$' || true)"

tmux_ send-keys -t e2e Q
check "left with exit code 0" "exit=0"
finish
