#!/usr/bin/env bash
# Runs a test program on an X server of its own: Xvfb on a display it picks free itself
# (-displayfd), the program on the xcb platform; the server is stopped by its PID afterwards.
# For the tests that need what only a real X display shows (the X11 clipboard).
# Usage: run-under-xvfb.sh program [arguments...]
set -euo pipefail
state="$(mktemp -d)"
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$state"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display" 2>"$state/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$state/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$state/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$state/display" ]; then
  echo "Xvfb gave no display within 10 s" >&2
  exit 1
fi
status=0
DISPLAY=":$(head -n 1 "$state/display")" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
