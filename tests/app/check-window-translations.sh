#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's .ts files are complete: lupdate, run over the window's sources as the
# update-translations target runs it (into copies), finds no text that is new, unfinished or no
# longer in the sources. A text marked with tr() but not translated fails here.
#     check-window-translations.sh SOURCE-DIR LUPDATE
set -euo pipefail
source_dir=$1
lupdate=$2
[ -x "$lupdate" ] || { echo "no lupdate at $lupdate (Debian: qt6-l10n-tools)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sources=(app controls platform printing schedule)
for s in "${sources[@]}"; do cp -r "$source_dir/$s" "$work/"; done
mkdir "$work/translations"
status=0
for lang in de fr en; do
    ts=ratemesh_$lang.ts
    cp "$source_dir/translations/$ts" "$work/translations/$ts"
    extra=()
    [ "$lang" = en ] && extra=(-pluralonly)
    (cd "$work" && "$lupdate" -silent -locations none -source-language en_US "${extra[@]}" \
        "${sources[@]}" -ts "translations/$ts")
    bad=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$work/translations/$ts" || true)
    if [ "$bad" != 0 ]; then
        echo "$ts: $bad entries unfinished or no longer in the sources:"
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$work/translations/$ts" \
            | grep -E '<source>|<comment>' | head -40
        status=1
    fi
    if ! cmp -s "$work/translations/$ts" "$source_dir/translations/$ts"; then
        echo "$ts is not as the update-translations target writes it:"
        diff "$source_dir/translations/$ts" "$work/translations/$ts" | head -20
        status=1
    fi
done
[ $status = 0 ] && echo "the window's translations are complete"
exit $status
