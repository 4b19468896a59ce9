#!/usr/bin/env bash
# Outputs named after a pipe (FIFO) or a device: lexedit's extract file (P,
# append and overwrite) and check report (K) are refused with their
# messages instead of waiting in the open for a reader for ever; lattice-fill
# and lattice-convert refuse such an output with one line and exit 2. The
# pipe stays a pipe.
source "$(dirname "$0")/lib.sh"

# In a terminal: the messages of the refusals.
start_in_tmux lexedit LEXICON
mkfifo "$work/run/PIPE.TXT"
wait_for "LEXEDIT" || true
tmux_ send-keys -t e2e P
sleep 0.3
tmux_ send-keys -t e2e -l PIPE
tmux_ send-keys -t e2e Enter O
check "extract file: message 53 after the name" "PIPE.TXT : ajout impossible."
tmux_ send-keys -t e2e Space
sleep 0.3
tmux_ send-keys -t e2e K O
sleep 0.3
tmux_ send-keys -t e2e -l PIPE
tmux_ send-keys -t e2e Enter
check "check report: message 50 after the name" "PIPE.TXT : création impossible."
tmux_ send-keys -t e2e Space Escape Escape Q
check "lexedit goes on and ends" "exit=0"

cd "$work/run"
mkfifo OUT.RTL
ln -s /dev/null NULL.TXT

# lexedit reads its keys from standard input; the screen of the end is shown.
lexedit_keys() {  # lexedit_keys KEYS: sets code
  set +e
  printf '%b' "$1" | timeout 20 "$bin/lexedit" LEXICON > screen.txt 2>&1
  code=$?
  set -e
}
for name in PIPE NULL; do
  lexedit_keys "P$name\rO \033\033Q"
  expect_eq "extract file $name, appending: refused, lexedit goes on" 0 "$code"
  lexedit_keys "P$name\rNO \033\033Q"
  expect_eq "extract file $name, overwriting: refused, lexedit goes on" 0 "$code"
  lexedit_keys "KO$name\r \033\033Q"
  expect_eq "check report $name: refused, lexedit goes on" 0 "$code"
done

printf 'BAT#\r\nA#OX\r\nGOAD\r\n' > P.RTL
run lattice-convert P.RTL OUT.RTL
expect_eq "lattice-convert to a pipe: exit 2" 2 "$code"
expect_eq "lattice-convert to a pipe: one line naming it" "OUT.RTL: cannot be written" "$out"

expect_eq "the pipes stay pipes" "yes yes" "$([ -p PIPE.TXT ] && echo yes) $([ -p OUT.RTL ] && echo yes)"
expect_eq "the device stays a device" "yes" "$([ -c /dev/null ] && echo yes)"
finish
