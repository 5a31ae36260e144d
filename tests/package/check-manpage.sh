#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that the manual page of ratemesh-table says what the tool's --help says: every option
# the help lists, every value of an option with a fixed set of values, every exit status, and
# the README's examples of the tool. The page must also format without a single warning.
# Usage: check-manpage.sh path/to/ratemesh-table path/to/ratemesh-table.1[.gz] path/to/README.md
set -euo pipefail

tool=${1:?usage: check-manpage.sh TOOL PAGE README}
page=${2:?usage: check-manpage.sh TOOL PAGE README}
readme=${3:?usage: check-manpage.sh TOOL PAGE README}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "check-manpage: $*"
    failures=$((failures + 1))
}

case $page in
    *.gz) gzip -dc "$page" >"$work/page" ;;
    *) cp "$page" "$work/page" ;;
esac

# Plain text, one long line per paragraph and no hyphenation, so that every option stands
# whole; groff's warnings (all of them) go to their own file.
LC_ALL=C groff -man -Tascii -ww -rHY=0 -rLL=400n -P-cbou "$work/page" >"$work/text" \
    2>"$work/warnings"
if [ -s "$work/warnings" ]; then
    fail "the page formats with warnings:"
    cat "$work/warnings"
fi

LC_ALL=C "$tool" --help >"$work/help"
[ -s "$work/help" ] || fail "'$tool --help' printed nothing"

# Every option of the help has an entry of its own in the page: a line that starts with it.
options=$(grep -o -- '--[a-z][a-z0-9-]*' "$work/help" | sort -u)
[ -n "$options" ] || fail "found no options in the help"
for option in $options; do
    grep -q -- "^ \+${option}\( \|$\)" "$work/text" || fail "the page has no entry for $option"
done

# Options with a fixed set of values ("--mode payments|loans|rates"): each value in the page,
# in the same notation.
while read -r option values; do
    grep -qF -- "$option $values" "$work/text" || fail "the page does not show '$option $values'"
done < <(grep -o -- '--[a-z][a-z0-9-]* [a-z]\+\(|[a-z]\+\)\+' "$work/help" | sort -u)

# The exit statuses: "Exit status: 0 the table is complete; 1 ...; 2 ..." in the help, each a
# tag of its own in the page's EXIT STATUS section.
statuses=$(sed -n '/^Exit status:/,$p' "$work/help" | tr '\n' ' ' \
    | grep -o '\(^Exit status:\|[;:.]\) *[0-9]\+ ' | grep -o '[0-9]\+' | sort -u)
[ -n "$statuses" ] || fail "found no exit statuses in the help"
sed -n '/^EXIT STATUS/,/^[A-Z]/p' "$work/text" | sed '1d;$d' >"$work/exit"
for status in $statuses; do
    grep -q "^ \+$status \+[A-Z]" "$work/exit" || fail "EXIT STATUS in the page lacks $status"
done
# ... and no status the tool does not have.
for status in $(grep -o '^ \+[0-9]\+ ' "$work/exit" | grep -o '[0-9]\+'); do
    grep -qx "$status" <<<"$statuses" || fail "the page has exit status $status, the help not"
done

# The README's examples of the tool, the same command lines without the build folder.
examples=$(grep -o 'ratemesh-table --.*$' "$readme" | sed 's/ *$//' | sort -u)
[ -n "$examples" ] || fail "found no examples of ratemesh-table in $readme"
while read -r example; do
    grep -qF -- "$example" "$work/text" || fail "the page lacks the README's example '$example'"
done <<<"$examples"

if [ "$failures" -gt 0 ]; then
    echo "check-manpage: $failures failures; the page as formatted:"
    cat "$work/text"
    exit 1
fi
echo "check-manpage: $(wc -w <<<"$options") options, $(wc -w <<<"$statuses") exit statuses," \
    "$(wc -l <<<"$examples") README examples found in the page"
