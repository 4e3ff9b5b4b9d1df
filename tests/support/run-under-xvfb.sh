#!/usr/bin/env bash
# Runs a test program on an X server of its own: Xvfb on a display it picks free itself
# (-displayfd) with a window manager managing its windows, the program on the xcb platform.
# For the tests that need what only a real X display and window manager show (the X11
# clipboard, which window the keys reach).
# With DRILLYARD_TEST_SCREENS=two the server is X.Org with its dummy driver instead, showing
# two monitors side by side through RandR: a 1280x1024 primary one on the left and a 1024x768
# one on its right (Xvfb's heads all start at 0,0, so it shows one screen). Any user can run
# it: the server is started as /usr/lib/xorg/Xorg, not through /usr/bin/Xorg, which goes
# through xserver-xorg-legacy's wrapper where that is installed, and the wrapper lets only
# root and console users start a server (the dummy driver needs no root).
# DRILLYARD_TEST_WM names the window manager: openbox (the default), xfwm4, metacity, GNOME's
# mutter or KDE's kwin (both on X11), each with compositing off (mutter always composites),
# no session manager, and a HOME, XDG folders, GSettings (in memory) and D-Bus session bus of
# its own: the developer's own settings never reach the tests (xfwm4
# reads its settings through xfconfd, which the bus starts with the bus's HOME), and nothing
# is written into them.
# Everything it starts (X server, bus and what the bus starts, window manager, the program)
# runs in a session of its own (setsid), ended as a group; when the runner itself is killed
# without its cleanup (SIGKILL, as CTest's timeout sends), a watcher of its own ends them and
# removes what they leave in the temporary folder.
# DRILLYARD_TEST_X_WAIT: how many seconds each wait for the X server, bus or window manager
# may take (10 when unset; the runner's own test makes the waits short).
# Usage: [DRILLYARD_TEST_SCREENS=two] [DRILLYARD_TEST_WM=openbox|xfwm4|metacity|mutter|kwin]
#        run-under-xvfb.sh program [args...]
# (Functions run only from traps and from await's "$@", which shellcheck takes as unreachable.)
# shellcheck disable=SC2317
set -euo pipefail
wait_s="${DRILLYARD_TEST_X_WAIT:-10}"
case "$wait_s" in
'' | 0* | *[!0-9]*) wait_s=10 ;;
esac
wm_name="${DRILLYARD_TEST_WM:-openbox}"
# The window managers by name (compositing off, no session manager).
case "$wm_name" in
openbox) wm_command=(openbox --sm-disable) ;;
xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) ;;
metacity) wm_command=(metacity --compositor=none --sm-disable) ;;
mutter) wm_command=(mutter --x11 --replace --sm-disable) ;;
kwin) wm_command=(env KWIN_COMPOSE=N kwin_x11) ;;
*)
  echo "run-under-xvfb.sh: unknown window manager \"$wm_name\" in DRILLYARD_TEST_WM" \
    "(openbox, xfwm4, metacity, mutter or kwin)" >&2
  exit 2
  ;;
esac
# A listing of a test program's tests (CTest's discovery, once for each window manager's rows)
# needs no display: the program runs as it is, on the platform the test main picks.
for arg in "$@"; do
  if [ "$arg" = --gtest_list_tests ]; then exec "$@"; fi
done
state="$(mktemp -d)"
server=""
wm=""
bus=""
program=""
# The window manager's and the bus's own home and folders; no accessibility bus.
home="$state/home"
mkdir -p "$home/.config" "$state/runtime"
chmod 700 "$state/runtime"
# kwin starts with one desktop; it gets four, as the others have.
if [ "$wm_name" = kwin ]; then
  printf '[Desktops]\nNumber=4\nRows=1\n' >"$home/.config/kwinrc"
fi
own_folders=(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
  XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state"
  XDG_RUNTIME_DIR="$state/runtime" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1)
# spawn <command...>: started in the background in a session of its own, its PID (= its
# process group) noted for the watcher by the process itself before it runs the command, so
# that no kill of the runner comes between the two; once noted, it runs only while the runner
# does (else the watcher may have read the notes already). The caller reads the PID from $!.
: >"$state/groups"
spawn() {
  # shellcheck disable=SC2016
  setsid bash -c 'echo "$$" >>"$0" && kill -0 "$1" 2>/dev/null || exit 1
    shift; exec "$@"' "$state/groups" "$$" "$@" &
}
# end_group <pid>: the process group ended (woken first, as a test may hold it still; killed
# when it has not ended 5 s after it was asked to), and the process waited for.
end_group() {
  kill -CONT -- "-$1" 2>/dev/null || true
  kill -- "-$1" 2>/dev/null || true
  # One that hangs on its way out (xfwm4 can deadlock in its TERM handler) is killed: the
  # runner never waits on it for ever.
  local _
  for _ in {1..50}; do
    case "$(ps -o stat= -p "$1" 2>/dev/null)" in '' | Z*) break ;; esac
    sleep 0.1
  done
  kill -KILL -- "-$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
# The watcher: once the runner is gone without its cleanup, it ends every noted group and
# removes what they leave in the system's temporary folder: the runner's folder (with the
# program's temporary folder in it, see below) and the X server's socket and lock, which a
# server killed leaves behind (the lock while it names a server of the runner's; with
# -displayfd the servers here take none). The socket is removed only while it is the very file
# the server made, the one $state/socket links to: the next test's server may have taken the
# display by then (the lowest one free), removing the old socket and making its own, and while
# the link holds the old file's inode its number cannot pass to the new socket. It is started
# from a subshell that ends at once, so that it is no descendant of the runner: CTest's timeout
# kills the runner's whole tree of processes.
# shellcheck disable=SC2016
watcher="$(setsid bash -c 'tail --pid="$1" -s 0.5 -f /dev/null
  [ -d "$2" ] || exit 0
  while read -r g; do kill -CONT -- "-$g"; kill -- "-$g"; done <"$2/groups" 2>/dev/null
  sleep 2
  while read -r g; do kill -KILL -- "-$g"; done <"$2/groups" 2>/dev/null
  n="$(head -n 1 "$2/display" 2>/dev/null)"
  if [[ "$n" =~ ^[0-9]+$ ]]; then
    socket="/tmp/.X11-unix/X$n"
    [ ! "$socket" -ef "$2/socket" ] || rm -f "$socket"
    read -r owner <"/tmp/.X$n-lock" 2>/dev/null && grep -qx "$owner" "$2/groups" &&
      rm -f "/tmp/.X$n-lock"
  fi
  rm -rf "$2"' watcher "$$" "$state" </dev/null >/dev/null 2>&1 & echo "$!")"
# stop_x: the window manager, the bus and the X server ended.
stop_x() {
  for pid in "$wm" "$bus" "$server"; do
    [ -z "$pid" ] || end_group "$pid"
  done
  wm=""
  bus=""
  server=""
  : >"$state/groups"
  rm -f "$state/display" "$state/socket" "$state/bus"
}
cleanup() {
  [ -z "$program" ] || end_group "$program"
  stop_x
  rm -rf "$state"
  kill -- "-$watcher" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
# now_ms: the wall clock in milliseconds. Bash writes EPOCHREALTIME with the locale's decimal
# separator (a comma under de_DE and others), so every non-digit is dropped; the fraction always
# has six digits, and 10# keeps a leading zero from reading as octal.
now_ms() {
  local t="${EPOCHREALTIME//[!0-9]/}"
  echo $((10#$t / 1000))
}
# await <pid> <name> <log> <check...>: waits up to $wait_s s for the check to pass while <pid>
# runs; else writes why into $state/failure and fails. A check gets what is left of that time
# in $limit (seconds), so that an X server that stops answering cannot hold it longer.
limit=""
await() {
  local pid="$1" name="$2" log="$3" end left
  shift 3
  end=$(($(now_ms) + wait_s * 1000))
  while left=$((end - $(now_ms))) && ((left > 0)); do
    limit="$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))" "$@" && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$name did not start:" >"$state/failure"
      cat "$log" >>"$state/failure"
      return 1
    fi
    sleep 0.1
  done
  echo "$name did not come up within $wait_s s" >"$state/failure"
  cat "$log" >>"$state/failure"
  return 1
}
# display_linked: true once the server has written its display's number, its socket then linked
# at once for the watcher (see above). Where the runner's folder lies on another file system
# than the socket no link can be made: a runner killed with its tree (as CTest's timeout kills)
# there, or before it read the number, leaves its server's socket, a file nothing listens on any
# more, and the display's next server (the next test's: it takes the lowest display free)
# removes it as it starts.
display_linked() {
  [ -s "$state/display" ] || return 1
  ln "/tmp/.X11-unix/X$(head -n 1 "$state/display")" "$state/socket" 2>/dev/null || true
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
    spawn "$xorg" -config "$state/xorg.conf" -configdir "$state/xorg.conf.d" -logfile "$state/xorg.log" \
      -novtswitch -sharevts -nolisten tcp -noreset -displayfd 3 3>"$state/display" \
      >"$state/server.log" 2>&1
  else
    spawn Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$state/display" \
      >"$state/server.log" 2>&1
  fi
  server=$!
  await "$server" "X server" "$state/server.log" display_linked || return 1
  DISPLAY=":$(head -n 1 "$state/display")"
  export DISPLAY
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
  # The bus, with the window manager's folders (what it starts has them too); it is up once
  # its socket is there.
  spawn env "${own_folders[@]}" dbus-daemon --session --nofork --nopidfile \
    --address="unix:path=$state/bus" >"$state/wm.log" 2>&1
  bus=$!
  await "$bus" "D-Bus session bus" "$state/wm.log" test -S "$state/bus" || return 1
  # The window manager has taken the screen once it names its check window on the root.
  spawn env "${own_folders[@]}" DBUS_SESSION_BUS_ADDRESS="unix:path=$state/bus" \
    "${wm_command[@]}" >>"$state/wm.log" 2>&1
  wm=$!
  # Tests may hold it still a moment (SIGSTOP) while they play its part.
  export DRILLYARD_TEST_WM_PID="$wm"
  await "$wm" "$wm_name" "$state/wm.log" managed || return 1
  # The server's first key from XTEST (xdotool) changes its keyboard's keymap, and the window
  # manager then takes back all its key bindings and binds them anew, one by one: a test's
  # Alt+Tab sent meanwhile reaches the program. That first key is sent now; the test program
  # waits for the window manager to answer (tests/support/WindowManagerReady.h), after it has
  # bound them anew.
  timeout 10 xdotool key shift >>"$state/wm.log" 2>&1 || true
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
# The test program keeps the xcb platform on this server (see tests/support/test_main.cpp). It
# runs in the background so that a signal to the runner is handled at once.
# Its temporary files go into the runner's folder, which the watcher removes too.
mkdir "$state/tmp"
DRILLYARD_TEST_X_SERVER="$DISPLAY" QT_QPA_PLATFORM=xcb TMPDIR="$state/tmp" spawn "$@"
program=$!
status=0
wait "$program" || status=$?
program=""
exit "$status"
