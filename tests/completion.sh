#!/usr/bin/env bash
# The bash completion of velmora: the options, and at each place the files
# it takes (.car projects, .csv and .pdf files, folders, "-").
set -uo pipefail
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir folder
touch family.car OLD.CAR cars.csv Cars.CSV report.pdf notes.txt

failed=0
# complete "<command line up to the cursor>" "<expected words, sorted, one a line>"
complete_line() {
    local line=$1 expected=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _velmora
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort -u)
    if [[ $got != "$expected" ]]; then
        printf 'FAIL: "%s"\n  expected: %s\n  got:      %s\n' "$line" "${expected//$'\n'/ }" "${got//$'\n'/ }" >&2
        failed=1
    fi
}
words() { printf '%s\n' "$@" | sort -u; }

complete_line 'velmora --ex' "$(words --export-csv --export-pdf)"
complete_line 'velmora -' "$(words --evaluation --export-csv --export-pdf --help --import-csv --version)"
complete_line 'velmora ' "$(words OLD.CAR family.car folder)"
complete_line 'velmora --evaluation f' "$(words family.car folder)"
complete_line 'velmora --export-csv ' "$(words - Cars.CSV cars.csv folder)"
complete_line 'velmora --export-pdf ' "$(words - folder report.pdf)"
complete_line 'velmora --import-csv c' "$(words cars.csv)"
complete_line 'velmora --import-csv cars.csv ' "$(words OLD.CAR family.car folder)"
complete_line 'velmora --export-csv = ' "$(words - Cars.CSV cars.csv folder)"
complete_line 'velmora --evaluation -- ' "$(words OLD.CAR family.car folder)"
complete_line 'velmora --help ' ''
complete -p velmora | grep -q -- '-F _velmora' || { echo 'FAIL: not registered for velmora' >&2; failed=1; }
[[ $failed == 0 ]] && echo "bash completion ok"
exit $failed
