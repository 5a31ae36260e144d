#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real ratemesh32 under Xvfb, computes the table, double-clicks the centre cell and
# checks that the loan's schedule window opens beside the main window, takes typing (and marks
# the change in its title), closes with Escape, and that a second one closes with the main window.
# Usage: schedule.sh path/to/ratemesh32
set -euo pipefail

program=${1:?usage: schedule.sh path/to/ratemesh32}
schedule='Loan Schedule: \$100,000.00 at 8.75% for 30 years'
e2e_name=schedule e2e_screen=1280x1024x24 e2e_tools=xdotool
# shellcheck source=xvfb-session.sh
. "$(dirname "$0")/xvfb-session.sh" "$@"

find_main_window
# Leaving the loan field computes the table.
xdotool key Tab
sleep 0.5

# The grid starts 129 pixels below the menu bar; cell (4, 6) is 70 pixels a column and 21 a row
# from its top left corner.
menu=$(menu_height)
doubleclick() {
    # Without a window manager nothing raises the main window above the schedules by itself.
    xdotool windowraise "$win"
    xdotool windowfocus --sync "$win"
    xdotool mousemove --window "$win" $((4 * 70 + 35)) $((menu + 129 + 6 * 21 + 10))
    xdotool click --repeat 2 --delay 60 1
}
# A second window of the same loan is numbered: "... (2)".
count() { xdotool search --onlyvisible --name "^${schedule}( \([0-9]+\))?\$" 2>/dev/null | wc -l; }

doubleclick
sched=$(timeout 10 xdotool search --sync --onlyvisible --name "^${schedule}\$" | head -n1) \
    || fail "no schedule window after the double-click"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
xdotool search --onlyvisible --name "^${title}\$" >/dev/null || fail "the main window is gone"

# Typing an extra payment marks the loan as changed in the title; Escape then asks whether to
# save it, and Discard (Alt+D) closes the window.
xdotool windowfocus --sync "$sched"
xdotool key alt+x
xdotool type --delay 30 "200"
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the program ended while the extra payment was typed"
xdotool search --onlyvisible --name "^\\*${schedule}\$" >/dev/null \
    || fail "the changed loan's title has no mark"
xdotool key Escape
sleep 0.5
question=$(xdotool search --onlyvisible --name "^\\*${schedule}\$" | grep -vx "$sched" | head -n1)
[ -n "$question" ] || fail "closing the changed loan asked no question"
xdotool windowfocus --sync "$question"
xdotool key alt+d
sleep 0.5
[ "$(xdotool search --onlyvisible --name "${schedule}\$" 2>/dev/null | wc -l)" -eq 0 ] \
    || fail "Discard left the schedule window open"

# Two windows at once, both gone with the main window.
xdotool windowfocus --sync "$win"
doubleclick
sleep 0.5
xdotool windowfocus --sync "$win"
doubleclick
sleep 0.8
[ "$(count)" -eq 2 ] || fail "expected two schedule windows, found $(count)"
xdotool search --onlyvisible --name "^${schedule} \(2\)\$" >/dev/null \
    || fail "the second window of the same loan has no number in its title"
xdotool windowfocus --sync "$win"
xdotool key alt+f x
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs after Exit with two schedules open"
echo "schedule: the double-click opens the loan's schedule, Escape closes it, Exit closes them all"
