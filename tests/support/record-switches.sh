#!/usr/bin/env bash
# Records the switch watch's events under each window manager (tests/recorder): the files go
# to tests/recordings/switches, which the replay test reads.
# Usage: record-switches.sh <build folder> [window manager...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
shift
wms=("$@")
((${#wms[@]})) || wms=(openbox xfwm4 metacity mutter kwin)
for wm in "${wms[@]}"; do
  DRILLYARD_TEST_WM="$wm" DRILLYARD_RECORD_DIR="$here/../recordings/switches" \
    bash "$here/run-under-xvfb.sh" "$build/tests/record_switches" &
done
wait
