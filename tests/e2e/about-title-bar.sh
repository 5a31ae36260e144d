#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real ratemesh32 under Xvfb, opens the about box from the Help menu and reads what
# the box asks of a window manager: a border and a title, moving only, and so no window menu
# and no minimise, maximise or close button.
# Usage: about-title-bar.sh path/to/ratemesh32
set -euo pipefail

program=${1:?usage: about-title-bar.sh path/to/ratemesh32}
about="Compliments of Millbranch Software"
e2e_name=about e2e_screen=1024x768x24 e2e_tools="xdotool xprop"
# shellcheck source=xvfb-session.sh
. "$(dirname "$0")/xvfb-session.sh" "$@"

find_main_window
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
