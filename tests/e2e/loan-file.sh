#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real ratemesh32 under Xvfb with a loan file on its command line, as the desktop
# does, and checks that the loan opens in a schedule window of its own beside the main window,
# that Ctrl+S saves a change into the file, and that a saved loan closes without a question.
# Usage: loan-file.sh path/to/ratemesh32 path/to/sample.ratemesh
set -euo pipefail

program=${1:?usage: loan-file.sh path/to/ratemesh32 sample.ratemesh}
sample=${2:?usage: loan-file.sh path/to/ratemesh32 sample.ratemesh}
# The title as a pattern: the loan's name, a dash, the loan ("$" taken as it stands).
schedule="The bank's offer "$'\u2013'" Loan Schedule: \\\$100,000.00 at 8.75% for 30 years"
e2e_name=loan-file e2e_screen=1280x1024x24 e2e_tools=xdotool
if [ -n "${E2E_INNER:-}" ]; then
    loan="$HOME/The bank's offer.ratemesh"
    cp "$sample" "$loan"
    e2e_args=("$loan")
fi
# shellcheck source=xvfb-session.sh
. "$(dirname "$0")/xvfb-session.sh" "$@"

find_main_window
sched=$(timeout 10 xdotool search --sync --onlyvisible --name "^${schedule}\$" | head -n1) \
    || fail "no schedule window for the loan on the command line"

xdotool windowfocus --sync "$sched"
xdotool key alt+x
xdotool type --delay 30 "100"
# A busy machine may take a moment to lay the loan out again.
timeout 10 xdotool search --sync --onlyvisible --name "^\\*${schedule}\$" >/dev/null \
    || fail "the changed loan's title has no mark"
xdotool key ctrl+s
for _ in $(seq 100); do
    grep -q '"extra_cents": 10000,' "$loan" && break
    sleep 0.1
done
grep -q '"extra_cents": 10000,' "$loan" || fail "Ctrl+S did not save the extra payment: $(cat "$loan")"
timeout 10 xdotool search --sync --onlyvisible --name "^${schedule}\$" >/dev/null \
    || fail "the saved loan's title still has its mark"
xdotool key Escape
for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --name "${schedule}\$" 2>/dev/null | wc -l)" -eq 0 ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --name "${schedule}\$" 2>/dev/null | wc -l)" -eq 0 ] \
    || fail "the saved loan's window did not close with Escape"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "loan-file: the loan on the command line opens, Ctrl+S saves it, and it closes unasked"
