#!/usr/bin/env bash
# A program that dies of a fatal signal while it holds the terminal (the
# terminal demo, told to crash after drawing its screen with the mouse on)
# gives the terminal back first: the normal screen, mouse reports off, the
# terminal's mode as before. Also for a stack overflow, whose handler needs
# a stack of its own.
source "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || { echo "tmux missing"; exit 1; }
socket="$work/tmux.sock"
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# In a sanitizer build the sanitizer's own handlers would take these
# signals first; the program's handlers are what is tested here.
no_sanitizer_handlers=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0

for kind in overflow segv abort fpe bus ill; do
  rm -f "$work/before" "$work/after"
  tmux_ -f /dev/null new-session -d -x 80 -y 25 -s e2e \
    "stty -g > '$work/before'; ASAN_OPTIONS=$no_sanitizer_handlers TERM=xterm-256color LANG=C.UTF-8 '$bin/platform_terminal_demo' --crash=$kind; \
     echo \"status=\$?\"; stty -g > '$work/after'; sleep 30"
  tmux_ set-option -t e2e status off >/dev/null
  if wait_for "status="; then
    expect_contains "$kind: ended by its signal" "status=13" "$(screen_text | grep status= | cut -c1-9)"
    expect_eq "$kind: normal screen" 0 "$(tmux_ display -p -t e2e '#{alternate_on}')"
    expect_eq "$kind: mouse reports off" "0 0" \
      "$(tmux_ display -p -t e2e '#{mouse_any_flag} #{mouse_sgr_flag}')"
    for _ in $(seq 50); do [ -s "$work/after" ] && break; sleep 0.1; done
    expect_eq "$kind: terminal mode as before" "$(cat "$work/before")" "$(cat "$work/after" 2>/dev/null)"
  else
    echo "FAIL: $kind: the demo did not end"; screen_text; failures=$((failures + 1))
  fi
  tmux_ kill-server 2>/dev/null || true
done

finish
