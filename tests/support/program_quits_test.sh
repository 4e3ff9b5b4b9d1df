#!/usr/bin/env bash
# The sanitizer build's program started as a user starts it: without the test options of
# tests/support/sanitizers.sh, in a home of its own, on an X server of its own
# (run-under-xvfb.sh). File > Quit (Ctrl+Q) on its main window ends it with status 0: the
# run-time options and leak suppressions it needs are its own (cmake/SanitizerOptions.cpp).
# Usage: program_quits_test.sh <run-under-xvfb.sh> <program>
set -euo pipefail
runner="$1"
program="$2"
home="$(mktemp -d)" # 0700, fit for the runtime folder too
trap 'rm -rf "$home"' EXIT
# shellcheck disable=SC2016
quit='"$0" 2>"$HOME/stderr" &
  pid=$!
  # xdotool ends at the first window that goes while it looks (BadWindow, and windows come
  # and go as the program starts), so it looks again until the main window shows.
  window=""
  for _ in $(seq 300); do
    window="$(xdotool search --onlyvisible --name "Untitled\$" 2>/dev/null | head -n 1)" || true
    [ -n "$window" ] && break
    sleep 0.2
  done
  if [ -z "$window" ]; then
    echo "no main window to quit within 60 s" >&2
  else
    timeout 60 xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+q >/dev/null ||
      echo "the main window took no Ctrl+Q" >&2
  fi
  status=0
  timeout 60 tail --pid="$pid" -f /dev/null || { echo "still running 60 s after Quit" >&2; kill "$pid"; }
  wait "$pid" || status=$?
  cat "$HOME/stderr" >&2
  exit "$status"'
status=0
env -u ASAN_OPTIONS -u UBSAN_OPTIONS -u LSAN_OPTIONS -u DRILLYARD_RESOURCES HOME="$home" \
  XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home" \
  bash "$runner" bash -c "$quit" "$program" || status=$?
if ((status != 0)); then
  echo "FAILED: the program ended with status $status" >&2
  exit 1
fi
echo "The program quit with status 0."
