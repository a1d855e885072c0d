#!/usr/bin/env bash
# Sources the bash completion of qavlin as bash does and asks it for the
# completions of a table of command lines: commands, key subcommands, the
# options of each command, the --bits sizes and file names.
#   usage: completion_test.sh COMPLETION_FILE
set -uo pipefail
completion=${1:?usage: completion_test.sh COMPLETION_FILE}

# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion || exit 1
# shellcheck disable=SC1090
source "$completion" || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch alice.pub letter.txt pw.txt
mkdir notes

# The completions bash would offer for LINE (the cursor at its end), sorted,
# on one line.
complete_line() {
    local line=$1
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _qavlin qavlin "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

failures=0
expect() {  # expect LINE COMPLETIONS
    local got
    got=$(complete_line "$1")
    if [[ $got != "$2" ]]; then
        echo "FAIL: '$1' completes to '$got', expected '$2'"
        ((failures++))
    fi
}

expect 'qavlin ' 'decrypt encrypt key'
expect 'qavlin e' 'encrypt'
expect 'qavlin --' '--help --version'
expect 'qavlin key ' 'exchange public recover'
expect 'qavlin key re' 'recover'
expect 'qavlin encrypt --' '--help --output --password-file --quiet --raw --split'
expect 'qavlin decrypt -' '--all --help --output --password-file --quiet --raw -o -q'
expect 'qavlin key public --' '--bits --help --output --password-file --quiet --raw'
expect 'qavlin key exchange --' '--help --output --quiet --shared-key-out'
expect 'qavlin key recover --p' '--password-file'
expect 'qavlin key public --bits ' '1024 128 192 256 384 512 64 768 96'
expect 'qavlin key public --bits 1' '1024 128 192'
expect 'qavlin key public --bits=7' '768'
expect 'qavlin encrypt --password-file p' 'pw.txt'
expect 'qavlin decrypt -o l' 'letter.txt'
expect 'qavlin key exchange alice.pub --shared-key-out a' 'alice.pub'
expect 'qavlin decrypt l' 'letter.txt'
expect 'qavlin decrypt n' 'notes'
expect 'qavlin key exchange a' 'alice.pub'
expect 'qavlin encrypt --raw -o out.txt l' 'letter.txt'
# After "--" every word is a file, even one that begins with "-".
touch -- -dashed.txt
expect 'qavlin decrypt -- -' '-dashed.txt'
expect 'qavlin -- ' 'decrypt encrypt key'
# One input file only: nothing after it but options.
expect 'qavlin decrypt letter.txt l' ''
expect 'qavlin key recover letter.txt l' ''
expect 'qavlin frobnicate ' ''

if ((failures)); then
    echo "completion test: $failures failed"
    exit 1
fi
echo "completion test: passed"
