#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts several private displays at the same moment, as parallel suites on one machine do, and
# checks that each one answers and that no two share a number.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v xdpyinfo >/dev/null || { echo "own-displays: xdpyinfo is missing"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count=8
pids=()
for i in $(seq "$count"); do
    # Each holds its display for a moment, so that all of them are up together.
    timeout 60 "$here/on-own-display.sh" 640x480x24 \
        sh -c 'xdpyinfo >/dev/null && echo "$DISPLAY" && sleep 1' >"$out/$i" 2>"$out/$i.err" &
    pids+=($!)
done
failed=0
for i in $(seq "$count"); do
    wait "${pids[$((i - 1))]}" || { echo "own-displays: run $i failed: $(cat "$out/$i.err")"; failed=1; }
done
[ "$failed" = 0 ] || exit 1
distinct=$(cat "$out"/? | sort -u | wc -l)
[ "$distinct" = "$count" ] || { echo "own-displays: $count runs shared displays: $(cat "$out"/? | tr '\n' ' ')"; exit 1; }
echo "own-displays: $count displays at once: $(cat "$out"/? | tr '\n' ' ')"
