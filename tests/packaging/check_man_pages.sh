#!/usr/bin/env bash
# Formats each manual page with every groff warning on, as lintian does, and
# fails on any message: a warning there is a page that renders wrongly.
#   usage: check_man_pages.sh PAGE...
set -uo pipefail
status=0
for page in "$@"; do
    messages=$(groff -ww -z -man "$page" 2>&1)
    messages+=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [ -n "$messages" ]; then
        echo "$page:"
        echo "$messages"
        status=1
    else
        echo "$page: no warnings"
    fi
done
exit $status
