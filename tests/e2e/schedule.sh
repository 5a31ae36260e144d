#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real ratemesh32 under Xvfb, computes the table, double-clicks the centre cell and
# checks that the loan's schedule window opens beside the main window, takes typing, closes with
# Escape, and that a second one closes with the main window.
# Usage: schedule.sh path/to/ratemesh32
set -euo pipefail

program=${1:?usage: schedule.sh path/to/ratemesh32}
title="Ratemesh 32, 1.2"
schedule='Loan Schedule: \$100,000.00 at 8.75% for 30 years'

if [ -z "${SCHEDULE_INNER:-}" ]; then
    for tool in xvfb-run xdotool; do
        command -v "$tool" >/dev/null || { echo "schedule: $tool is missing"; exit 1; }
    done
    runtime=$(mktemp -d)
    home=$(mktemp -d)
    trap 'rm -rf "$runtime" "$home"' EXIT
    chmod 700 "$runtime"
    exec env SCHEDULE_INNER=1 XDG_RUNTIME_DIR="$runtime" HOME="$home" QT_QPA_PLATFORM=xcb \
        LC_ALL=en_US.UTF-8 timeout 90 xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$program"
fi

log=$(mktemp)
"$program" >"$log" 2>&1 &
pid=$!
cleanup() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -f "$log"
}
trap cleanup EXIT

fail() {
    echo "schedule: $*"
    echo "--- program output"; cat "$log"
    exit 1
}

win=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1) || fail "no main window"
[ -n "$win" ] || fail "no main window"
# Xvfb has no window manager: the window gets the keyboard only when given it.
xdotool windowfocus --sync "$win"
# Leaving the loan field computes the table.
xdotool key Tab
sleep 0.5

# The grid starts 129 pixels below the menu bar; cell (4, 6) is 70 pixels a column and 21 a row
# from its top left corner.
menu=$(( $(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 409 ))
doubleclick() {
    # Without a window manager nothing raises the main window above the schedules by itself.
    xdotool windowraise "$win"
    xdotool windowfocus --sync "$win"
    xdotool mousemove --window "$win" $((4 * 70 + 35)) $((menu + 129 + 6 * 21 + 10))
    xdotool click --repeat 2 --delay 60 1
}
count() { xdotool search --onlyvisible --name "^${schedule}\$" 2>/dev/null | wc -l; }

doubleclick
sched=$(timeout 10 xdotool search --sync --onlyvisible --name "^${schedule}\$" | head -n1) \
    || fail "no schedule window after the double-click"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
xdotool search --onlyvisible --name "^${title}\$" >/dev/null || fail "the main window is gone"

# Typing an extra payment and closing with Escape.
xdotool windowfocus --sync "$sched"
xdotool key alt+x
xdotool type --delay 30 "200"
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the program ended while the extra payment was typed"
xdotool key Escape
sleep 0.5
[ "$(count)" -eq 0 ] || fail "Escape left the schedule window open"

# Two windows at once, both gone with the main window.
xdotool windowfocus --sync "$win"
doubleclick
sleep 0.5
xdotool windowfocus --sync "$win"
doubleclick
sleep 0.8
[ "$(count)" -eq 2 ] || fail "expected two schedule windows, found $(count)"
xdotool windowfocus --sync "$win"
xdotool key alt+f x
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs after Exit with two schedules open"
echo "schedule: the double-click opens the loan's schedule, Escape closes it, Exit closes them all"
