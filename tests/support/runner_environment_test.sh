#!/usr/bin/env bash
# The test runners keep working whatever the developer's locale and environment:
# - run-under-xvfb.sh under a decimal-comma locale (made here with localedef, so the machine
#   needs none installed): it brings up its X server and runs the program, and an X server
#   that never comes up ends it with its word after its bounded waits instead of an arithmetic
#   error or a wait without end;
# - a test program that needs no display lists its tests with QT_QPA_PLATFORM=xcb exported and
#   no DISPLAY, as CTest's discovery runs it in the caller's environment.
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

if ((failures)); then exit 1; fi
echo "The runners keep working under a decimal-comma locale and an exported xcb platform."
