# shellcheck shell=bash disable=SC2154
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end scripts that drive the real ratemesh32 under Xvfb. The first time,
# it checks the tools and runs the script again on a private display, with a home and a runtime
# folder of its own and United States conventions, whatever the machine's; there, it starts the
# program, with its output kept for the failure message and the program ended on exit.
#
# Before sourcing, a script sets
#   e2e_name    the word its messages start with ("smoke"),
#   e2e_screen  the screen of its display ("1024x768x24"),
#   e2e_tools   the tools it needs besides Xvfb ("xdotool xprop"),
#   program     the program to start,
#   e2e_args    (an array, may be left unset) the program's arguments,
# and passes its arguments on: . "$(dirname "$0")/xvfb-session.sh" "$@"
# Afterwards it has `title` (the main window's), `pid`, `fail MESSAGE`, `find_main_window`
# (sets `win` and gives it the keyboard) and `menu_height`.

title="Ratemesh 32, 1.2"

if [ -z "${E2E_INNER:-}" ]; then
    # shellcheck disable=SC2086 # one word a tool
    for tool in Xvfb $e2e_tools; do
        command -v "$tool" >/dev/null || { echo "$e2e_name: $tool is missing"; exit 1; }
    done
    e2e_runtime=$(mktemp -d)
    e2e_home=$(mktemp -d)
    trap 'rm -rf "$e2e_runtime" "$e2e_home"' EXIT
    chmod 700 "$e2e_runtime"
    set +e
    E2E_INNER=1 XDG_RUNTIME_DIR="$e2e_runtime" HOME="$e2e_home" \
        XDG_CONFIG_HOME="$e2e_home/.config" QT_QPA_PLATFORM=xcb \
        LC_ALL=en_US.UTF-8 timeout 90 "$(dirname "$0")/on-own-display.sh" "$e2e_screen" "$0" "$@"
    e2e_status=$?
    exit "$e2e_status"
fi

e2e_log=$(mktemp)
"$program" ${e2e_args[@]+"${e2e_args[@]}"} >"$e2e_log" 2>&1 &
pid=$!
e2e_cleanup() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -f "$e2e_log"
}
trap e2e_cleanup EXIT

fail() {
    echo "$e2e_name: $*"
    echo "--- program output"; cat "$e2e_log"
    exit 1
}

find_main_window() {
    win=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1) \
        || fail "no window titled '$title'"
    [ -n "$win" ] || fail "no window titled '$title'"
    # Xvfb has no window manager: the window gets the keyboard only when given it.
    xdotool windowfocus --sync "$win"
}

# The height of the main window's menu bar: the window is 409 pixels high below it.
menu_height() {
    echo $(( $(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 409 ))
}
