#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real ratemesh32 under Xvfb, types a rate into the rate field as a user would,
# leaves it with Tab, and checks that the program still runs and shows its window.
# Usage: smoke.sh path/to/ratemesh32
set -euo pipefail

program=${1:?usage: smoke.sh path/to/ratemesh32}
e2e_name=smoke e2e_screen=1024x768x24 e2e_tools=xdotool
# shellcheck source=xvfb-session.sh
. "$(dirname "$0")/xvfb-session.sh" "$@"

find_main_window

# The rate field is the lowest of the three fields, 295..388 x 65..88 in the input panel, which
# starts 32 pixels below the menu bar. Click into its middle, type a new rate over the selection.
menu=$(menu_height)
xdotool mousemove --window "$win" 341 $((menu + 32 + 76)) click 1
sleep 0.2
xdotool key --window "$win" ctrl+a
xdotool type --delay 30 --window "$win" "9"
xdotool key --window "$win" Tab
sleep 1

kill -0 "$pid" 2>/dev/null || fail "the program ended after the rate was entered"
xdotool search --name "^${title}\$" >/dev/null || fail "the window is gone"
visible=$(xdotool search --onlyvisible --name "^${title}\$" | head -n1) || fail "the window is not visible"
[ -n "$visible" ] || fail "the window is not visible"
echo "smoke: ratemesh32 runs and shows '$title' after a rate was typed and Tab pressed"
