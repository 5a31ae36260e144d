#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The core's and the tool's catalogues are complete: lupdate, run over the sources as
# scripts/update-core-translations runs it (into copies), finds no text that is new, unfinished
# or no longer in the sources. A text marked with CoreText but not translated fails here.
#     check-core-translations.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || { echo "no lupdate at $lupdate (Debian: qt6-l10n-tools)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/core" "$source_dir/tools" "$work/"
mkdir "$work/translations"
status=0
for lang in de fr en; do
    ts=ratemesh_core_$lang.ts
    cp "$source_dir/translations/$ts" "$work/translations/$ts"
    extra=()
    [ "$lang" = en ] && extra=(-pluralonly)
    (cd "$work" && "$lupdate" -silent -locations none -extensions cpp,h "${extra[@]}" \
        -tr-function-alias translate+=CoreText,QT_TRANSLATE_NOOP+=CORE_TEXT_NOOP \
        core tools -ts "translations/$ts")
    # Entries that lupdate left unfinished (new texts, or ones it could not match) and entries
    # whose text has left the sources.
    bad=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$work/translations/$ts" || true)
    if [ "$bad" != 0 ]; then
        echo "$ts: $bad entries unfinished or no longer in the sources:"
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$work/translations/$ts" \
            | grep -E '<source>|<comment>' | head -40
        status=1
    fi
    # Nothing to update: the file in the repository is what lupdate writes.
    if ! cmp -s "$work/translations/$ts" "$source_dir/translations/$ts"; then
        echo "$ts is not as scripts/update-core-translations writes it:"
        diff "$source_dir/translations/$ts" "$work/translations/$ts" | head -20
        status=1
    fi
done
[ $status = 0 ] && echo "the core's catalogues are complete"
exit $status
