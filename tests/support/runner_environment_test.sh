#!/usr/bin/env bash
# The test runners keep working whatever the developer's locale and environment:
# - run-under-xvfb.sh under a decimal-comma locale (made here with localedef, so the machine
#   needs none installed): it brings up its X server and runs the program, and an X server
#   that never comes up ends it with its word after its bounded waits instead of an arithmetic
#   error or a wait without end;
# - a test program that needs no display lists its tests with QT_QPA_PLATFORM=xcb exported and
#   no DISPLAY, as CTest's discovery runs it in the caller's environment;
# - the developer's own settings stay out and untouched: under a HOME whose Xfce settings have
#   focus following the mouse and 7 workspaces, the runner's xfwm4 clicks to focus and shows
#   4, and that HOME is left exactly as it was;
# - nothing the runner started outlives it when it is killed (CTest's timeout sends SIGKILL);
# - a window manager it does not know fails at once, naming it.
# Usage: runner_environment_test.sh <run-under-xvfb.sh> <a test program that needs no display>
set -euo pipefail
runner="$1"
program="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

localedef -i de_DE -c -f UTF-8 "$work/de_DE.UTF-8"
comma=(env LOCPATH="$work" LC_ALL=de_DE.UTF-8)
# The locale is in force: bash writes its clock with a comma.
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

# An X server that never comes up: the runner gives up after its five bounded tries.
mkdir "$work/bin"
printf '#!/bin/sh\nexec sleep 600\n' >"$work/bin/Xvfb"
chmod +x "$work/bin/Xvfb"
status=0
"${comma[@]}" PATH="$work/bin:$PATH" timeout 120 bash "$runner" true >"$work/out" 2>"$work/err" ||
  status=$?
if ((status != 1)) || ! grep -q "X server did not come up within 10 s" "$work/err"; then
  fail "a server that never comes up: status $status: $(cat "$work/err")"
fi

# Discovery in the caller's environment.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --gtest_list_tests \
  >"$work/out" 2>"$work/err" || status=$?
if ((status != 0)) || ! [ -s "$work/out" ]; then
  fail "listing with QT_QPA_PLATFORM=xcb and no display: status $status: $(cat "$work/err")"
fi

# The developer's own Xfce settings.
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
listing() { (cd "$home" && find . -printf '%p %y %s %m %T@\n' && find . -type f -exec md5sum {} +) | sort; }
before="$(listing)"
# What xfwm4 shows, and what its settings daemon on the runner's bus (named in xfwm4's
# environment) holds.
# shellcheck disable=SC2016
show='xprop -root _NET_NUMBER_OF_DESKTOPS
  bus="$(tr "\0" "\n" </proc/"$DRILLYARD_TEST_WM_PID"/environ | sed -n "s/^DBUS_SESSION_BUS_ADDRESS=//p")"
  echo "click_to_focus $(DBUS_SESSION_BUS_ADDRESS="$bus" xfconf-query -c xfwm4 -p /general/click_to_focus)"'
status=0
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" \
  DRILLYARD_TEST_WM=xfwm4 bash "$runner" bash -c "$show" >"$work/out" 2>"$work/err" || status=$?
if ((status != 0)) || ! grep -qx '_NET_NUMBER_OF_DESKTOPS(CARDINAL) = 4' "$work/out" ||
  ! grep -qx 'click_to_focus true' "$work/out"; then
  fail "xfwm4 under a HOME with settings of its own: status $status: $(cat "$work/out" "$work/err")"
fi
after="$(listing)"
[ "$after" = "$before" ] || fail "the runner changed its caller's HOME: $(diff <(echo "$before") <(echo "$after"))"

# Killed while the program runs: everything it started (its children, and whatever has the
# display in its environment: the bus, xfconfd, the window manager, the program) is gone soon.
# shellcheck disable=SC2016
DRILLYARD_TEST_WM=xfwm4 bash "$runner" bash -c 'echo "$DISPLAY" >"$0.tmp" && mv "$0.tmp" "$0" &&
  exec sleep 600' "$work/display" >/dev/null 2>&1 &
killed=$!
for _ in $(seq 600); do
  if [ -s "$work/display" ] || ! kill -0 "$killed" 2>/dev/null; then break; fi
  sleep 0.1
done
display="$(cat "$work/display" 2>/dev/null || true)"
if [ -z "$display" ]; then
  fail "killed: the program under the runner did not start"
else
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
    fail "killed: still running 10 s later: $(ps -o pid=,args= -p "$(paste -sd, <<<"$left")")"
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
