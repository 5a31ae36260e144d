#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the bash completion of ratemesh-table as bash does after Tab, and compares what it
# offers with what the tool's --help lists: the same options, the values of --mode and
# --format, the increment indices of the step options.
# Usage: check-completion.sh path/to/completion-script path/to/ratemesh-table
set -euo pipefail

script=${1:?usage: check-completion.sh SCRIPT TOOL}
tool=${2:?usage: check-completion.sh SCRIPT TOOL}

# shellcheck source=/dev/null
source "$script"
function=$(complete -p ratemesh-table | sed -n 's/.*-F \([^ ]*\).*/\1/p')
if [ -z "$function" ]; then
    echo "check-completion: the script registers no function for ratemesh-table"
    exit 1
fi

help=$(LC_ALL=C "$tool" --help)
failures=0
checked=0

# offers WORD... :: EXPECTED...: the words of the command line so far (the last one is the
# word being completed, as bash splits it: "--mode=lo" is "--mode" "=" "lo"), then the words
# the completion must offer, in any order.
offers() {
    local words=()
    while [ "$1" != "::" ]; do
        words+=("$1")
        shift
    done
    shift
    local expected got
    expected=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
    COMP_WORDS=(ratemesh-table "${words[@]}")
    COMP_CWORD=${#words[@]}
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    "$function" ratemesh-table "${words[-1]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort)
    checked=$((checked + 1))
    if [ "$got" != "$expected" ]; then
        echo "check-completion: after 'ratemesh-table ${words[*]}<Tab>'"
        echo "  expected: $(tr "\n" " " <<<"$expected")"
        echo "  offered:  $(tr "\n" " " <<<"$got")"
        failures=$((failures + 1))
    fi
}

# The help's own words.
mapfile -t options < <(grep -o -- '--[a-z][a-z0-9-]*' <<<"$help" | sort -u)
values_of() { grep -o -- "$1 [a-z|]*" <<<"$help" | head -n1 | cut -d' ' -f2 | tr '|' ' '; }
range_of() { # "--loan-step N   loan increment 0..8: ..." gives 0 1 ... 8
    local line
    line=$(grep -- "^ *$1 " <<<"$help" | head -n1)
    local from to
    from=$(grep -o '[0-9]\+\.\.[0-9]\+' <<<"$line" | head -n1 | cut -d. -f1)
    to=$(grep -o '[0-9]\+\.\.[0-9]\+' <<<"$line" | head -n1 | cut -d. -f3)
    [ -n "$from" ] && seq "$from" "$to"
}

[ ${#options[@]} -gt 0 ] || { echo "check-completion: found no options in the help"; exit 1; }
offers "" :: "${options[@]}"
offers "-" :: "${options[@]}"
offers "--" :: "${options[@]}"
offers "--mo" :: --mode
offers "--payment" :: --payment --payment-step --payments
offers "--nothing" ::

for option in --mode --format; do
    read -ra values <<<"$(values_of "$option")"
    if [ ${#values[@]} -lt 2 ]; then
        echo "check-completion: no values of $option in the help"
        exit 1
    fi
    offers "$option" "" :: "${values[@]}"
    offers --loan 1000 "$option" "" :: "${values[@]}"
    offers "$option" "${values[1]:0:2}" :: "${values[1]}"
    # --mode=<Tab> and --mode=l<Tab>
    offers "$option" "=" :: "${values[@]}"
    offers "$option" "=" "${values[1]:0:2}" :: "${values[1]}"
done

for option in --loan-step --rate-step --payment-step --negative-currency-pattern; do
    mapfile -t range < <(range_of "$option")
    [ ${#range[@]} -gt 0 ] || { echo "check-completion: no range of $option in the help"; exit 1; }
    offers "$option" "" :: "${range[@]}"
done
offers --loan-step 8 :: 8
offers --loan-step 9 ::
# The help shows the four placements of a positive amount one by one: 0 "$1" ... 3 "1 $".
offers --positive-currency-pattern "" :: 0 1 2 3

# Every entry of the help ("  --extra E    ..."): after an option with a value of its own (a
# number, a symbol, a character, a date) nothing is offered, not even the options; after a
# switch ("--by-year"), the options again.
while read -r option value; do
    case $value in
        '') offers "$option" "" :: "${options[@]}" ;;
        *'|'*) ;; # a fixed set of values, checked above
        *)
            [ -z "$(range_of "$option")" ] || continue
            [ "$option" != --positive-currency-pattern ] || continue
            offers "$option" "" ::
            ;;
    esac
done < <(grep -o -- '^  --[a-z][a-z0-9-]*\( [A-Za-z|-]*\)\?' <<<"$help" | sort -u)

if [ "$failures" -gt 0 ]; then
    echo "check-completion: $failures of $checked command lines completed wrongly"
    exit 1
fi
echo "check-completion: $checked command lines complete as the help says"
