#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real ratemesh32 under Xvfb, opens the about box from the Help menu and reads what
# the box asks of a window manager: a border and a title, moving only, and so no window menu
# and no minimise, maximise or close button.
# Usage: about-title-bar.sh path/to/ratemesh32
set -euo pipefail

program=${1:?usage: about-title-bar.sh path/to/ratemesh32}
title="Ratemesh 32, 1.2"
about="Compliments of Millbranch Software"

if [ -z "${ABOUT_INNER:-}" ]; then
    for tool in xvfb-run xdotool xprop; do
        command -v "$tool" >/dev/null || { echo "about: $tool is missing"; exit 1; }
    done
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    chmod 700 "$runtime"
    exec env ABOUT_INNER=1 XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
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
    echo "about: $*"
    echo "--- program output"; cat "$log"
    exit 1
}

win=$(timeout 20 xdotool search --sync --name "^${title}\$" | head -n1) || fail "no main window"
[ -n "$win" ] || fail "no main window"
# Xvfb has no window manager: the window gets the keyboard only when given it.
xdotool windowfocus --sync "$win"
xdotool key --window "$win" alt+h
sleep 0.5
xdotool key a
box=$(timeout 20 xdotool search --sync --name "^${about}\$" | head -n1) || fail "no about box"
[ -n "$box" ] || fail "no about box"

# Motif window hints: flags (functions and decorations given), functions (move), decorations
# (border and title).
hints=$(xprop -id "$box" _MOTIF_WM_HINTS)
case "$hints" in
*"= 0x3, 0x4, 0xa, "*) ;;
*) fail "the about box asks for '$hints', not for a title bar without buttons" ;;
esac
echo "about: the about box asks for a border and a title only ($hints)"
