#!/usr/bin/env bash
# Every option that `qavlin --help` lists is in the manual page, every long
# one in the bash completion too, and every option those two offer is one
# --help lists, so that neither falls behind the program.
#   usage: options_documented.sh QAVLIN MANPAGE COMPLETION
set -uo pipefail
qavlin=${1:?} manpage=${2:?} completion=${3:?}

options_in() { grep -oE -- '(^|[^A-Za-z0-9-])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u; }

help_options=$("$qavlin" --help | options_in)
man_options=$(sed 's/\\f[BIRP]//g; s/\\//g' "$manpage" | options_in)
completion_options=$(grep -E "options=|compgen -W '--" "$completion" | options_in)

if [ -z "$help_options" ]; then
    echo "no options in '$qavlin --help'"
    exit 1
fi
status=0
for option in $help_options; do
    grep -qxF -- "$option" <<<"$man_options" || { echo "$option is not in $manpage"; status=1; }
    [[ $option == --* ]] && ! grep -qxF -- "$option" <<<"$completion_options" \
        && { echo "$option is not offered by $completion"; status=1; }
done
for option in $man_options $completion_options; do
    grep -qxF -- "$option" <<<"$help_options" || { echo "$option is documented but not in --help"; status=1; }
done
[ $status = 0 ] && echo "options documented: $(wc -w <<<"$help_options") options"
exit $status
