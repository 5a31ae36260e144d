#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual display of its own. Xvfb chooses a free display number itself and
# tells it once it accepts connections (-displayfd), so two tests that start at the same moment,
# here or in another suite on the same machine, never pick one number and meet on one display
# (as guessing a free number from the lock files can). Exits with the command's status.
# Usage: on-own-display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT]...
set -euo pipefail

screen=${1:?usage: on-own-display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT]...}
shift
[ $# -gt 0 ] || { echo "on-own-display.sh: no command to run" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "on-own-display.sh: Xvfb is missing (scripts/install-deps installs it)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A few tries: a display that another server takes between Xvfb's choice and its start is
# given up by that Xvfb, and the next try chooses again.
display=
for attempt in 1 2 3 4 5; do
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" >"$work/log" 2>&1 &
    xvfb_pid=$!
    # Xvfb writes the number and a new line when it is ready; up to 30 s on a loaded machine.
    for _ in $(seq 300); do
        if grep -qx '[0-9][0-9]*' "$work/display"; then
            display=:$(head -n1 "$work/display")
            break
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$display" ] && break
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
    sleep "0.$attempt"
done
if [ -z "$display" ]; then
    echo "on-own-display.sh: Xvfb did not start a display" >&2
    cat "$work/log" >&2
    exit 1
fi

set +e
DISPLAY=$display "$@"
status=$?
set -e
exit "$status"
