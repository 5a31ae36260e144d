#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real ratemesh32 under Xvfb and reads what its windows ask of a window manager for
# their title bars: the main window, which has a fixed size, a border, a title, the window menu
# and minimise, and moving, minimising and closing, so no maximise button; the about box, opened
# from the Help menu, a border and a title, moving only, and so no window menu and no minimise,
# maximise or close button. Both carry the program's icon.
# Usage: title-bars.sh path/to/ratemesh32
set -euo pipefail

program=${1:?usage: title-bars.sh path/to/ratemesh32}
about="Compliments of Millbranch Software"
e2e_name=title-bars e2e_screen=1024x768x24 e2e_tools="xdotool xprop"
# shellcheck source=xvfb-session.sh
. "$(dirname "$0")/xvfb-session.sh" "$@"

# Motif window hints: flags (functions and decorations given), functions, decorations.
#   functions:   move 0x4, minimise 0x8, close 0x20 (maximise 0x10 and resize 0x2 left out)
#   decorations: border 0x2, title 0x8, window menu 0x10, minimise 0x20 (maximise 0x40 left out)
expect_hints() {
    local window=$1 what=$2 wanted=$3 hints
    hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
    case "$hints" in
    *"= $wanted, "*) ;;
    *) fail "the $what asks for '$hints', not for '$wanted'" ;;
    esac
    echo "title-bars: the $what asks for $hints"
}

# The program's icon, as X11 carries it: its pixels at each size offered, which xprop lists as
# "Icon (16 x 16):" and so on; the window manager picks one for the title bar and the task bar.
expect_icon() {
    local window=$1 what=$2 sizes
    sizes=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    for size in "16 x 16" "32 x 32" "48 x 48"; do
        [[ "$sizes" == *"($size)"* ]] || fail "the $what offers no $size icon: '$sizes'"
    done
    echo "title-bars: the $what has the icon in $sizes"
}

find_main_window
expect_hints "$win" "main window" "0x3, 0x2c, 0x3a"
expect_icon "$win" "main window"

xdotool key --window "$win" alt+h
sleep 0.5
xdotool key a
box=$(timeout 20 xdotool search --sync --name "^${about}\$" | head -n1) || fail "no about box"
[ -n "$box" ] || fail "no about box"
expect_hints "$box" "about box" "0x3, 0x4, 0xa"
expect_icon "$box" "about box"
