#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs an end-to-end test script against the real ratemesh32 under Xvfb, with a private D-Bus
# session and a private accessibility bus, so that nothing of the machine's own desktop takes
# part. Exits 77 (skipped) with the reason when the bus cannot be started here.
# Usage: with-a11y-bus.sh script.py path/to/ratemesh32
set -euo pipefail

script=${1:?usage: with-a11y-bus.sh script.py path/to/ratemesh32}
program=${2:?usage: with-a11y-bus.sh script.py path/to/ratemesh32}
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own interpreter, which has the accessibility bindings (python3-pyatspi).
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

skip() {
    echo "SKIPPED: $*"
    exit 77
}

if [ -z "${A11Y_INNER:-}" ]; then
    for tool in Xvfb xdotool dbus-run-session; do
        command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
    done
    [ -x "$python" ] || skip "$python is missing"
    "$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing (scripts/install-deps installs it)"
    [ -x "$launcher" ] || skip "$launcher is missing (at-spi2-core)"
    runtime=$(mktemp -d)
    home=$(mktemp -d)
    trap 'rm -rf "$runtime" "$home"' EXIT
    chmod 700 "$runtime"
    # Each test has its own display, session bus, home and runtime folder.
    A11Y_INNER=1 XDG_RUNTIME_DIR="$runtime" HOME="$home" QT_QPA_PLATFORM=xcb \
        timeout 100 "$here/on-own-display.sh" 1024x768x24 \
        dbus-run-session -- "$0" "$script" "$program"
    exit $?
fi

# Inside the private session: the accessibility bus, then the test.
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; wait "$launcher_pid" 2>/dev/null || true' EXIT
set +e
PYTHONPATH="$here" timeout 80 "$python" "$here/$script" "$program"
status=$?
set -e
exit "$status"
