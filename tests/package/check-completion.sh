#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the bash completion of ratemesh-table as bash does after Tab, and compares what it
# offers with what the tool's --help lists: the same options, the values of --mode and
# --format, the increment indices of the step options; after options that choose a kind of run
# (--schedule, --apr, --mode, ...), only the options that the tool then takes.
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
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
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
values_of() { grep -o -- "$1 [a-z0-9|-]*" <<<"$help" | head -n1 | cut -d' ' -f2 | tr '|' ' '; }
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

# The options with a fixed set of values, which the help's usage lines list ("a|b|c").
fixed=(--mode --format --frequency --compounding)
for option in "${fixed[@]}"; do
    read -ra values <<<"$(values_of "$option")"
    if [ ${#values[@]} -lt 2 ]; then
        echo "check-completion: no values of $option in the help"
        exit 1
    fi
    offers "$option" "" :: "${values[@]}"
    offers --loan 1000 "$option" "" :: "${values[@]}"
    # A prefix of the second value that no other value begins with.
    offers "$option" "${values[1]:0:6}" :: "${values[1]}"
    # --mode=<Tab> and --mode=l<Tab>
    offers "$option" "=" :: "${values[@]}"
    offers "$option" "=" "${values[1]:0:6}" :: "${values[1]}"
done

for option in --loan-step --rate-step --payment-step --negative-currency-pattern --yearly-month; do
    mapfile -t range < <(range_of "$option")
    [ ${#range[@]} -gt 0 ] || { echo "check-completion: no range of $option in the help"; exit 1; }
    offers "$option" "" :: "${range[@]}"
done
offers --loan-step 8 :: 8
offers --loan-step 9 ::
# The help shows the four placements of a positive amount one by one: 0 "$1" ... 3 "1 $".
offers --positive-currency-pattern "" :: 0 1 2 3

# A value the tool takes for each option, so that only how options go together is judged.
sample_value() {
    case $1 in
        --mode) echo payments ;;
        --format) echo text ;;
        --method) echo us ;;
        --frequency) echo monthly ;;
        --compounding) echo per-payment ;;
        --loan-date) echo 2026-12-01 ;;
        --loan-step | --rate-step | --payment-step | --positive-currency-pattern | \
            --negative-currency-pattern) echo 0 ;;
        --first-payment | --advance-date) echo 2027-01-01 ;;
        --extra-from | --extra-until | --skip | --interest-only-until | --payoff-by) echo 2030-01-01 ;;
        --lump) echo 2030-01-01:100 ;;
        --rate-change) echo 2030-01-01:5 ;;
        --yearly-month) echo 4 ;;
        --yearly) echo 100 ;;
        --payments) echo 12:100:monthly:2027-02-01 ;;
        --currency-symbol) echo X ;;
        --thousands-separator) echo "'" ;;
        --decimal-point) echo . ;;
        --loan | --years | --rate | --payment | --extra | --advance | --fees | --points) echo 1 ;;
        --name) echo N ;;
        # A file that is not there: nothing is read, and a save goes to a folder of its own.
        --open | --compare) echo "$files/none.ratemesh" ;;
        --save) echo "$files/saved.ratemesh" ;;
    esac
}
# The options the tool can go on to take after WORDS: those that some command line of WORDS,
# the option and, where it needs one, the switch of its kind of run (--schedule, --apr) has
# without a clash ("--mode does not apply to --schedule", "--extra needs --schedule"). What is
# merely still missing ("--apr needs --advance") is no clash.
declare -A samples
for option in "${options[@]}"; do samples[$option]=$(sample_value "$option"); done
declare -A accepted_cache
accepted_after() {
    local key="$*" option value err kind list=
    if [ -n "${accepted_cache[$key]+set}" ]; then
        printf '%s' "${accepted_cache[$key]}"
        return
    fi
    local clash='does not apply to|do not go together|needs --(schedule|apr)$'
    for option in "${options[@]}"; do
        value=${samples[$option]}
        err=$(LC_ALL=C "$tool" "$@" "$option" ${value:+"$value"} 2>&1 >/dev/null) || true
        # An option that needs its kind of run is tried once more with it.
        if [[ $err =~ needs\ (--schedule|--apr)$ ]]; then
            kind=${BASH_REMATCH[1]}
            err=$(LC_ALL=C "$tool" "$@" "$option" ${value:+"$value"} "$kind" 2>&1 >/dev/null) || true
        fi
        [[ $err =~ $clash ]] || list+="$option"$'\n'
    done
    accepted_cache[$key]=$list
    printf '%s' "$list"
}

# (Switches such as --schedule and --plain are among the entries below.)
for words in "--mode payments" "--loan 1000" "--currency-symbol X"; do
    read -ra given <<<"$words"
    mapfile -t after < <(accepted_after "${given[@]}")
    offers "${given[@]}" "" :: "${after[@]}"
done

# Every entry of the help ("  --extra E    ..."): after an option with a value of its own (a
# number, a symbol, a character, a date) nothing is offered, not even the options; after a
# switch ("--by-year"), the options that go with it.
while read -r option value; do
    case $value in
        '')
            mapfile -t after < <(accepted_after "$option")
            offers "$option" "" :: "${after[@]}"
            ;;
        *'|'*) ;; # a fixed set of values, checked above
        *)
            [[ " ${fixed[*]} " != *" $option "* ]] || continue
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
