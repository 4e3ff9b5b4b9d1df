#!/usr/bin/env bash
# Runs a test program on an X server of its own: Xvfb on a display it picks free itself
# (-displayfd) with openbox managing its windows, the program on the xcb platform; both are
# stopped by their PIDs afterwards. For the tests that need what only a real X display and
# window manager show (the X11 clipboard, which window the keys reach).
# With DRILLYARD_TEST_SCREENS=two the server is X.Org with its dummy driver instead, showing
# two monitors side by side through RandR: a 1280x1024 primary one on the left and a 1024x768
# one on its right (Xvfb's heads all start at 0,0, so it shows one screen). Any user can run
# it: the server is started as /usr/lib/xorg/Xorg, not through /usr/bin/Xorg, which goes
# through xserver-xorg-legacy's wrapper where that is installed, and the wrapper lets only
# root and console users start a server (the dummy driver needs no root).
# With DRILLYARD_TEST_WM=xfwm4 the window manager is xfwm4 instead of openbox (compositor off),
# with a D-Bus session bus of its own, stopped by its PID too, for xfwm4's settings daemon.
# Usage: [DRILLYARD_TEST_SCREENS=two] [DRILLYARD_TEST_WM=xfwm4] run-under-xvfb.sh program [args...]
set -euo pipefail
state="$(mktemp -d)"
server=""
wm=""
bus=""
# stop_x: the window manager, its bus and the X server stopped by their PIDs.
stop_x() {
  if [ -n "$wm" ]; then
    kill -CONT "$wm" 2>/dev/null || true
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    wm=""
  fi
  if [ -n "$bus" ]; then
    kill "$bus" 2>/dev/null || true
    bus=""
  fi
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
  fi
  rm -f "$state/display"
}
cleanup() {
  stop_x
  rm -rf "$state"
}
trap cleanup EXIT
# now_ms: the wall clock in milliseconds. Bash writes EPOCHREALTIME with the locale's decimal
# separator (a comma under de_DE and others), so every non-digit is dropped; the fraction always
# has six digits, and 10# keeps a leading zero from reading as octal.
now_ms() {
  local t="${EPOCHREALTIME//[!0-9]/}"
  echo $((10#$t / 1000))
}
# await <pid> <name> <log> <check...>: waits up to 10 s for the check to pass while <pid>
# runs; else writes why into $state/failure and fails. A check gets what is left of the 10 s
# in $limit (seconds), so that an X server that stops answering cannot hold it longer.
await() {
  local pid="$1" name="$2" log="$3" end left
  shift 3
  end=$(($(now_ms) + 10000))
  while left=$((end - $(now_ms))) && ((left > 0)); do
    limit="$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))" "$@" && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$name did not start:" >"$state/failure"
      cat "$log" >>"$state/failure"
      return 1
    fi
    sleep 0.1
  done
  echo "$name did not come up within 10 s" >"$state/failure"
  cat "$log" >>"$state/failure"
  return 1
}
answers() { timeout "$limit" xprop -root >/dev/null 2>&1; }
managed() { timeout "$limit" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# start_x: one try at the X server and the window manager. Servers started side by side by
# other tests can make a try fail (a display that another server takes or drops as it comes
# up), so up to five tries are made.
two_monitors() { timeout "$limit" xrandr --listmonitors 2>/dev/null | grep -q '^Monitors: 2$'; }
# two_screen_config: X.Org's settings for the dummy driver: no input devices, no switch of
# virtual terminal, room for both monitors.
two_screen_config() {
  mkdir -p "$state/xorg.conf.d"
  cat >"$state/xorg.conf" <<'EOF2'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1280x1024" 109.62 1280 1368 1504 1728 1024 1025 1028 1057
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2304 1024
    Modes "1280x1024"
  EndSubSection
EndSection
EOF2
}
start_x() {
  if [ "${DRILLYARD_TEST_SCREENS:-}" = two ]; then
    two_screen_config
    xorg=/usr/lib/xorg/Xorg
    [ -x "$xorg" ] || xorg=Xorg
    "$xorg" -config "$state/xorg.conf" -configdir "$state/xorg.conf.d" -logfile "$state/xorg.log" \
      -novtswitch -sharevts -nolisten tcp -noreset -displayfd 3 3>"$state/display" \
      2>"$state/server.log" &
  else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$state/display" \
      2>"$state/server.log" &
  fi
  server=$!
  await "$server" "X server" "$state/server.log" test -s "$state/display" || return 1
  export DISPLAY=":$(head -n 1 "$state/display")"
  # The server answers on its display before anything else is started on it (-noreset: the
  # check leaving it alone does not start it over).
  await "$server" "X server" "$state/server.log" answers || return 1
  if [ "${DRILLYARD_TEST_SCREENS:-}" = two ]; then
    # The second output gets a mode the server knows and goes right of the first.
    { timeout 10 xrandr --addmode DUMMY1 1024x768 &&
      timeout 10 xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0; } \
      >>"$state/server.log" 2>&1 || true
    await "$server" "X server" "$state/server.log" two_monitors || return 1
  fi
  # The window manager with its own folders (no user settings, no session manager); it has
  # taken the screen once it names its check window on the root.
  local name="${DRILLYARD_TEST_WM:-openbox}"
  if [ "$name" = xfwm4 ]; then
    # xfwm4 reads its settings through xfconfd, which its own session bus starts (and which
    # ends with the bus); no accessibility bus.
    local address
    address="$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>"$state/wm.log")" ||
      return 1
    bus="$(sed -n 2p <<<"$address")"
    XDG_CONFIG_HOME="$state" XDG_CACHE_HOME="$state" XDG_DATA_HOME="$state" NO_AT_BRIDGE=1 \
      DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$address")" \
      xfwm4 --compositor=off --sm-client-disable >>"$state/wm.log" 2>&1 &
  else
    XDG_CONFIG_HOME="$state" XDG_CACHE_HOME="$state" XDG_DATA_HOME="$state" \
      openbox --sm-disable >"$state/wm.log" 2>&1 &
  fi
  wm=$!
  # Tests may hold it still a moment (SIGSTOP) while they play its part.
  export DRILLYARD_TEST_WM_PID="$wm"
  await "$wm" "$name" "$state/wm.log" managed
}
started=""
for _ in 1 2 3 4 5; do
  if start_x; then
    started=yes
    break
  fi
  stop_x
  sleep 0.5
done
if [ -z "$started" ]; then
  cat "$state/failure" >&2
  exit 1
fi
status=0
# The test program keeps the xcb platform on this server (see tests/support/test_main.cpp).
DRILLYARD_TEST_X_SERVER="$DISPLAY" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
