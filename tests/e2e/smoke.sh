#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real ratemesh32 under Xvfb, types a rate into the rate field as a user would,
# leaves it with Tab, and checks that the program still runs and shows its window.
# Usage: smoke.sh path/to/ratemesh32
set -euo pipefail

program=${1:?usage: smoke.sh path/to/ratemesh32}
title="Ratemesh 32, 1.2"

if [ -z "${SMOKE_INNER:-}" ]; then
    for tool in xvfb-run xdotool; do
        command -v "$tool" >/dev/null || { echo "smoke: $tool is missing"; exit 1; }
    done
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    chmod 700 "$runtime"
    # A private display with a screen large enough for the centred window.
    exec env SMOKE_INNER=1 XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
        timeout 90 xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$program"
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
    echo "smoke: $*"
    echo "--- program output"; cat "$log"
    exit 1
}

win=$(timeout 20 xdotool search --sync --name "^${title}\$" | head -n1) || fail "no window titled '$title'"
[ -n "$win" ] || fail "no window titled '$title'"
# Xvfb has no window manager: the window gets the keyboard only when given it.
xdotool windowfocus --sync "$win"

# The rate field is the lowest of the three fields, 295..388 x 65..88 in the input panel, which
# starts 32 pixels below the menu bar. Click into its middle, type a new rate over the selection.
menu=$(( $(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 409 ))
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
