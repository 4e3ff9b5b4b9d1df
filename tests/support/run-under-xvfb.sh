#!/usr/bin/env bash
# Runs a test program on an X server of its own: Xvfb on a display it picks free itself
# (-displayfd) with openbox managing its windows, the program on the xcb platform; both are
# stopped by their PIDs afterwards. For the tests that need what only a real X display and
# window manager show (the X11 clipboard, which window the keys reach).
# Usage: run-under-xvfb.sh program [arguments...]
set -euo pipefail
state="$(mktemp -d)"
xvfb=""
wm=""
cleanup() {
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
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
export DISPLAY=":$(head -n 1 "$state/display")"
# openbox with its own folders (no user settings, no session manager); it has taken the
# screen once it names its check window on the root.
XDG_CONFIG_HOME="$state" XDG_CACHE_HOME="$state" XDG_DATA_HOME="$state" \
  openbox --sm-disable >"$state/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox did not start:" >&2
    cat "$state/openbox.log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "openbox took no screen within 10 s" >&2
  exit 1
fi
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
