#!/usr/bin/env bash
# The test runners keep working whatever the developer's locale and environment:
# - run-under-xvfb.sh under a decimal-comma locale (made here with localedef, so the machine
#   needs none installed): it brings up its X server and runs the program, and an X server
#   that never comes up ends it with its word after its bounded waits instead of an arithmetic
#   error or a wait without end;
# - a test program that needs no display lists its tests with QT_QPA_PLATFORM=xcb exported and
#   no DISPLAY, as CTest's discovery runs it in the caller's environment;
# - the developer's own settings stay out and untouched: under a HOME whose Xfce, KDE and
#   GNOME settings have focus following the mouse and 7 workspaces, the runner's xfwm4 clicks
#   to focus and it, mutter and kwin show 4, and that HOME is left exactly as it was;
# - nothing the runner started outlives it when it is killed (CTest's timeout sends SIGKILL to
#   it and every process under it), also when killed just as it started one, and nothing it
#   made stays in the temporary folder (its own, the program's, the X server's socket);
# - a window manager it does not know fails at once, naming it.
# Usage: runner_environment_test.sh <run-under-xvfb.sh> <a test program that needs no display>
set -euo pipefail
runner="$1"
program="$2"
work="$(mktemp -d)"
new_server=""
trap '[ -z "$new_server" ] || kill "$new_server" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

localedef -i de_DE -c -f UTF-8 "$work/de_DE.UTF-8"
comma=(env LOCPATH="$work" LC_ALL=de_DE.UTF-8)
# The locale is in force: bash writes its clock with a comma.
# shellcheck disable=SC2016
[[ "$("${comma[@]}" bash -c 'echo "$EPOCHREALTIME"')" == *,* ]] ||
  fail "bash does not write the clock with a comma under de_DE.UTF-8"

# Up and running under the comma locale, a few times (the fraction differs each time).
for round in 1 2 3; do
  status=0
  "${comma[@]}" bash "$runner" xprop -root _NET_SUPPORTING_WM_CHECK >"$work/out" 2>"$work/err" ||
    status=$?
  if ((status != 0)) || [ -s "$work/err" ]; then
    fail "round $round: the runner ended with $status: $(cat "$work/err")"
  fi
done

# An X server that never comes up: the runner gives up after its five bounded tries (of 1 s
# each here, 10 s by default).
mkdir "$work/bin"
printf '#!/bin/sh\nexec sleep 600\n' >"$work/bin/Xvfb"
chmod +x "$work/bin/Xvfb"
status=0
"${comma[@]}" PATH="$work/bin:$PATH" DRILLYARD_TEST_X_WAIT=1 timeout 60 bash "$runner" true \
  >"$work/out" 2>"$work/err" || status=$?
if ((status != 1)) || ! grep -q "X server did not come up within 1 s" "$work/err"; then
  fail "a server that never comes up: status $status: $(cat "$work/err")"
fi

# Discovery in the caller's environment.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --gtest_list_tests \
  >"$work/out" 2>"$work/err" || status=$?
if ((status != 0)) || ! [ -s "$work/out" ]; then
  fail "listing with QT_QPA_PLATFORM=xcb and no display: status $status: $(cat "$work/err")"
fi

# The developer's own settings: Xfce's, KDE's (kwinrc, shortcuts) and GNOME's (dconf).
home="$work/home"
mkdir -p "$home/.config/xfce4/xfconf/xfce-perchannel-xml"
cat >"$home/.config/xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="click_to_focus" type="bool" value="false"/>
    <property name="workspace_count" type="int" value="7"/>
  </property>
</channel>
EOF
printf '[Desktops]\nNumber=7\nRows=1\n\n[Windows]\nFocusPolicy=FocusFollowsMouse\n' \
  >"$home/.config/kwinrc"
printf '[kwin]\nShow Desktop=Meta+D,Meta+D,Peek at Desktop\n' >"$home/.config/kglobalshortcutsrc"
# Its dconf service gets a runtime folder of its own: as it writes, it removes the change flag
# in the runtime folder (dconf/user), which tells the caller's own programs to read anew.
mkdir -m 700 "$work/runtime"
env -u XDG_CONFIG_HOME -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
  GSETTINGS_BACKEND=dconf \
  dbus-run-session -- gsettings set org.gnome.desktop.wm.preferences num-workspaces 7 2>/dev/null
[ -s "$home/.config/dconf/user" ] || fail "no dconf settings made in the test's HOME"
listing() { (cd "$home" && find . -printf '%p %y %s %m %T@\n' && find . -type f -exec md5sum {} +) | sort; }
before="$(listing)"
# What each window manager shows, and for xfwm4 what its settings daemon on the runner's bus
# (named in xfwm4's environment) holds: the runner's own settings, 4 desktops and a click to
# focus, never the 7 of the HOME above.
# shellcheck disable=SC2016
show='xprop -root _NET_NUMBER_OF_DESKTOPS
  bus="$(tr "\0" "\n" </proc/"$DRILLYARD_TEST_WM_PID"/environ | sed -n "s/^DBUS_SESSION_BUS_ADDRESS=//p")"
  [ "$0" != xfwm4 ] ||
    echo "click_to_focus $(DBUS_SESSION_BUS_ADDRESS="$bus" xfconf-query -c xfwm4 -p /general/click_to_focus)"'
for wm in xfwm4 mutter kwin; do
  status=0
  env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" \
    DRILLYARD_TEST_WM="$wm" bash "$runner" bash -c "$show" "$wm" >"$work/out" 2>"$work/err" ||
    status=$?
  if ((status != 0)) || ! grep -qx '_NET_NUMBER_OF_DESKTOPS(CARDINAL) = 4' "$work/out" ||
    { [ "$wm" = xfwm4 ] && ! grep -qx 'click_to_focus true' "$work/out"; }; then
    fail "$wm under a HOME with settings of its own: status $status: $(cat "$work/out" "$work/err")"
  fi
  after="$(listing)"
  [ "$after" = "$before" ] ||
    fail "the runner with $wm changed its caller's HOME: $(diff <(echo "$before") <(echo "$after"))"
done

# Killed while the program runs: everything it started (its children, and whatever has the
# display in its environment: the bus, what the bus started, the window manager, the program)
# is gone soon.
# start_killable [NAME=value...]: a runner started in the background with those settings,
# whose program makes a temporary folder, notes its display and sleeps; $killed is the
# runner's PID, $display the display (empty when the program did not start).
start_killable() {
  rm -f "$work/display"
  # shellcheck disable=SC2016
  env "$@" bash "$runner" bash -c 'mktemp -d >/dev/null && echo "$DISPLAY" >"$0.tmp" &&
    mv "$0.tmp" "$0" && exec sleep 600' "$work/display" >/dev/null 2>&1 &
  killed=$!
  for _ in $(seq 600); do
    if [ -s "$work/display" ] || ! kill -0 "$killed" 2>/dev/null; then break; fi
    sleep 0.1
  done
  display="$(cat "$work/display" 2>/dev/null || true)"
}
for wm in xfwm4 mutter kwin; do
  start_killable DRILLYARD_TEST_WM="$wm"
  if [ -z "$display" ]; then
    fail "killed under $wm: the program under the runner did not start"
    continue
  fi
  # (grep fails on a process that ends while it reads.)
  started="$(ps -o pid= --ppid "$killed" || true
    { grep -lsz "^DISPLAY=$display\$" /proc/[0-9]*/environ || true; } | cut -d/ -f3)"
  kill -KILL "$killed"
  wait "$killed" 2>/dev/null || true
  left="$started"
  for _ in $(seq 100); do
    left="$(for pid in $left; do if kill -0 "$pid" 2>/dev/null; then echo "$pid"; fi; done)"
    if [ -z "$left" ]; then break; fi
    sleep 0.1
  done
  if [ -n "$left" ]; then
    fail "killed under $wm: still running 10 s later: $(ps -o pid=,args= -p "$(paste -sd, <<<"$left")")"
  fi
done

# Killed just after it started its X server, before its next command: the server, which then
# runs, is ended all the same. The runner's bash is killed from a DEBUG trap (read through
# BASH_ENV) once the process it started first in the background (its X server's) runs Xvfb.
# That process's command line is the runner's own until it execs, and reads empty while an
# exec is under way: the hook waits through both, up to its own limit of 20 s; past that it
# writes what it read instead of a PID and kills the runner all the same.
cat >"$work/hook" <<'EOF'
unset BASH_ENV
set -T
trap '((BASH_SUBSHELL)) || [ -z "${!:-}" ] || [ -n "${seen-}" ] || {
  seen=$! hook_end=$((SECONDS + 20)) arg0=""
  while [ -e "/proc/$seen" ] && ((SECONDS < hook_end)); do
    arg0=""
    IFS= read -r -d "" arg0 <"/proc/$seen/cmdline" 2>/dev/null || true
    [ "$arg0" != Xvfb ] || break
    sleep 0.05
  done
  if [ "$arg0" = Xvfb ]; then
    echo "$seen" >"$HOOK_OUT"
  else
    echo "process $seen did not run Xvfb within 20 s (last read: \"$arg0\")" >"$HOOK_OUT"
  fi
  kill -KILL $$
}' DEBUG
EOF
# (timeout: a hook that never runs leaves the runner with its sleep.)
BASH_ENV="$work/hook" HOOK_OUT="$work/server" timeout 60 bash "$runner" sleep 600 >/dev/null 2>&1 &
wait "$!" 2>/dev/null || true
server="$(cat "$work/server" 2>/dev/null || true)"
if ! [[ "$server" =~ ^[0-9]+$ ]]; then
  fail "killed as it started its X server: the runner was not killed there:" \
    "${server:-no word from the hook}"
else
  for _ in $(seq 100); do
    if ! kill -0 "$server" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if kill -0 "$server" 2>/dev/null; then
    fail "killed as it started its X server: still running 10 s later: $(ps -o args= -p "$server")"
    kill -KILL "$server"
  fi
fi

# Killed as CTest's timeout kills a test: the runner and every process under it at once
# (SIGKILL). Nothing it made stays in the temporary folder: neither its own folder nor the
# program's, nor the X server's socket; also when killed just after it read its server's
# display number, before that server answered. Where the temporary folder lies on another file
# system than the socket the runner cannot link it, and the socket is left to the display's
# next server (see run-under-xvfb.sh): that is said, and the socket removed here.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1"); do
    echo "$child"
    descendants "$child"
  done
}
mkdir "$work/tmp"
socket_linkable=""
[ "$(stat -c %d "$work/tmp")" != "$(stat -c %d /tmp/.X11-unix)" ] || socket_linkable=yes
# expect_socket_gone <when> <socket> <inode>: the socket the killed runner's server made is
# removed within 10 s (another server may have taken the display since).
expect_socket_gone() {
  for _ in $(seq 100); do
    if [ "$(stat -c %i "$2" 2>/dev/null)" != "$3" ]; then return 0; fi
    sleep 0.1
  done
  if [ -n "$socket_linkable" ]; then
    fail "$1: the X server's socket $2 is left"
  else
    echo "$1: the X server's socket $2 is left to the display's next server" \
      "(the temporary folder is on another file system)"
  fi
  rm -f "$2"
}
start_killable TMPDIR="$work/tmp"
if [ -z "$display" ]; then
  fail "killed with its tree: the program under the runner did not start"
else
  socket="/tmp/.X11-unix/X${display#:}"
  inode="$(stat -c %i "$socket")"
  kill -STOP "$killed"
  tree="$(descendants "$killed")"
  # shellcheck disable=SC2086
  kill -KILL "$killed" $tree
  wait "$killed" 2>/dev/null || true
  for _ in $(seq 100); do
    if [ -z "$(ls -A "$work/tmp")" ]; then break; fi
    sleep 0.1
  done
  [ -z "$(ls -A "$work/tmp")" ] ||
    fail "killed with its tree: left in the temporary folder: $(cd "$work/tmp" && find . -maxdepth 2)"
  expect_socket_gone "killed with its tree" "$socket" "$inode"
fi
# The runner's bash, with every process under it, is killed from a DEBUG trap (read through
# BASH_ENV) at its first command after it read its display's number; the hook first writes the
# socket's path and inode number.
cat >"$work/hook-display" <<'EOF'
unset BASH_ENV
set -T
trap '((BASH_SUBSHELL)) || [ -n "${seen-}" ] || [ -z "${state-}" ] || [ ! -s "$state/display" ] ||
  [ "${DISPLAY-}" != ":$(head -n 1 "$state/display")" ] || {
  seen=yes
  hook_socket="/tmp/.X11-unix/X${DISPLAY#:}"
  echo "$hook_socket $(stat -c %i "$hook_socket")" >"$HOOK_OUT"
  hook_tree() { local c; for c in $(ps -o pid= --ppid "$1"); do echo "$c"; hook_tree "$c"; done; }
  kill -KILL $(hook_tree $$) $$
}' DEBUG
EOF
rm -f "$work/socket"
BASH_ENV="$work/hook-display" HOOK_OUT="$work/socket" TMPDIR="$work/tmp" timeout 60 \
  bash "$runner" sleep 600 >/dev/null 2>&1 &
wait "$!" 2>/dev/null || true
socket=""
inode=""
read -r socket inode <"$work/socket" 2>/dev/null || true
if [ -z "$inode" ]; then
  fail "killed with its tree once it read its display: the hook did not kill it there"
else
  expect_socket_gone "killed with its tree once it read its display" "$socket" "$inode"
fi

# Killed with its tree, and a new X server takes its display before its watcher has run, as the
# next test's server does (it takes the lowest display free): that server keeps its socket,
# although the file system may give it the inode number of the killed server's. The watcher is
# held still (SIGSTOP) until the new server is up, an order a busy machine gives now and then.
# The runner's server takes a display far above the ones free (through an Xvfb of the test's
# in PATH), so that no server of the tests running beside it takes the display between the
# killed server's end and the new server's start (from 100 up, at a place of its own among
# them, so that two runs of this test side by side keep apart).
# watcher_of <runner>: the PID of that runner's watcher (its arguments name it and the runner).
watcher_of() {
  local f
  # (grep fails on a process that ends while it reads.)
  { grep -lsxz watcher /proc/[0-9]*/cmdline || true; } | while read -r f; do
    if grep -qsxz "$1" "$f"; then cut -d/ -f3 <<<"$f"; fi
  done
}
far=$((100 + $$ % 500))
while grep -q " @/tmp/.X11-unix/X$far\$" /proc/net/unix || [ -e "/tmp/.X11-unix/X$far" ]; do
  far=$((far + 1))
done
mkdir "$work/far"
printf '#!/bin/sh\nexec %s ":%d" "$@"\n' "$(command -v Xvfb)" "$far" >"$work/far/Xvfb"
chmod +x "$work/far/Xvfb"
start_killable PATH="$work/far:$PATH"
watcher="$(watcher_of "$killed")"
if [ -z "$display" ] || ! [[ "$watcher" =~ ^[0-9]+$ ]]; then
  fail "a new server on a killed runner's display: the program or the watcher not found" \
    "(display \"$display\", watcher \"$watcher\")"
  kill -KILL "$killed" 2>/dev/null || true
else
  socket="/tmp/.X11-unix/X${display#:}"
  old_inode="$(stat -c %i "$socket" || true)"
  kill -STOP -- "-$watcher"
  kill -STOP "$killed"
  tree="$(descendants "$killed")"
  old_server="$(for pid in $tree; do
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then echo "$pid"; fi
  done)"
  # shellcheck disable=SC2086
  kill -KILL "$killed" $tree
  wait "$killed" 2>/dev/null || true
  # The display is free once the killed server has ended (it holds the display's name).
  for _ in $(seq 100); do
    if ! kill -0 "$old_server" 2>/dev/null; then break; fi
    sleep 0.1
  done
  Xvfb "$display" -nolisten tcp -noreset >"$work/new-server.log" 2>&1 &
  new_server=$!
  for _ in $(seq 100); do
    if ! kill -0 "$new_server" 2>/dev/null ||
      DISPLAY="$display" timeout 5 xprop -root >/dev/null 2>&1; then
      break
    fi
    sleep 0.1
  done
  # (Alive once it answers: no other server had the display first.)
  if ! kill -0 "$new_server" 2>/dev/null; then
    fail "a new server on a killed runner's display $display did not start:" \
      "$(cat "$work/new-server.log")"
    kill -CONT -- "-$watcher"
  else
    inode="$(stat -c %i "$socket" || true)"
    kill -CONT -- "-$watcher"
    for _ in $(seq 100); do
      if ! kill -0 "$watcher" 2>/dev/null; then break; fi
      sleep 0.1
    done
    if kill -0 "$watcher" 2>/dev/null; then
      fail "a new server on a killed runner's display: its watcher still runs 10 s later"
    elif [ -z "$inode" ] || [ "$(stat -c %i "$socket" 2>/dev/null)" != "$inode" ]; then
      fail "a new server on a killed runner's display $display lost its socket $socket to that" \
        "runner's watcher (inode number $inode; the killed server's was $old_inode)"
    fi
    kill "$new_server"
    wait "$new_server" 2>/dev/null || true
    new_server=""
  fi
fi

# A window manager it does not know.
status=0
DRILLYARD_TEST_WM=twm bash "$runner" true >"$work/out" 2>"$work/err" || status=$?
if ((status == 0)) || ! grep -q 'unknown window manager "twm"' "$work/err"; then
  fail "an unknown window manager: status $status: $(cat "$work/err")"
fi

if ((failures)); then exit 1; fi
echo "The runners keep working under a decimal-comma locale and an exported xcb platform, keep"
echo "the caller's settings out and untouched, and leave nothing running when killed."
