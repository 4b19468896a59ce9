# Shared helpers of the end-to-end tests. Sourced with the build directory
# as $1.
set -euo pipefail
build=$(cd "$1" && pwd)
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A work directory prepared from the build's shipped defaults as the run
# script prepares it.
fresh_workdir() {
  rm -rf "$work/run"
  bash "$(dirname "${BASH_SOURCE[0]}")/../tools/setup/workdir.sh" "$build/data" de "$work/run"
}

expect_eq() {  # expect_eq WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

expect_contains() {  # expect_contains WHAT NEEDLE HAYSTACK
  if [[ "$3" != *"$2"* ]]; then
    echo "FAIL: $1: [$2] not in:"
    printf '%s\n' "$3"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

run() {  # run PROGRAM ARGS...: runs build/bin/PROGRAM; sets out (stdout and stderr) and code
  local program=$1
  shift
  set +e
  out=$("$bin/$program" "$@" 2>&1)
  code=$?
  set -e
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "all passed"
}

# lattice in a real 80 x 25 terminal under tmux, in a fresh work directory;
# the session ends when the script does. After the program ends the pane
# shows "exit=<code>".
start_lattice_in_tmux() { start_in_tmux lattice; }

# start_in_tmux PROGRAM [ARGUMENTS]: any program of the suite the same way.
start_in_tmux() {
  command -v tmux >/dev/null || { echo "tmux missing"; exit 1; }
  fresh_workdir
  socket="$work/tmux.sock"
  trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
  tmux_ -f /dev/null new-session -d -x 80 -y 25 -s e2e \
    "cd '$work/run' && TERM=xterm-256color LANG=C.UTF-8 '$bin/$1' ${*:2}; echo \"exit=\$?\"; sleep 30"
  tmux_ set-option -t e2e status off >/dev/null
  tmux_ resize-window -t e2e -x 80 -y 25 2>/dev/null || true
}
tmux_() { tmux -S "$socket" "$@"; }
screen_text() { tmux_ capture-pane -p -t e2e; }
check() {  # check WHAT TEXT: waits for TEXT on the screen
  if wait_for "$2"; then
    echo "ok: $1"
  else
    echo "FAIL: $1: [$2] not on the screen"; screen_text; failures=$((failures + 1))
  fi
}
# lexedit_type_entry WORD DEFINITION: lexedit's type-in command (S) up to
# the insertion of the entry.
lexedit_type_entry() {
  tmux_ send-keys -t e2e S
  wait_for "Mot" || true
  tmux_ send-keys -t e2e -l "$1"
  tmux_ send-keys -t e2e Enter
  sleep 0.3
  tmux_ send-keys -t e2e O
  sleep 0.3
  tmux_ send-keys -t e2e -l "$2"
  tmux_ send-keys -t e2e Enter
}
wait_for() {  # wait_for TEXT: polls the pane for up to 30 s
  for _ in $(seq 300); do
    screen_text | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
