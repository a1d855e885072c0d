#!/usr/bin/env bash
# Checks that each ELF file given is linked with immediate binding and
# read-only relocations: no lazy-binding trampoline may run after a secret
# was wiped and leave it in a dead stack frame.
#   usage: check_hardening.sh FILE...
set -euo pipefail
failures=0
for file in "$@"; do
  if ! readelf -d "$file" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW'; then
    echo "FAIL: $file is not linked with -z now"; failures=$((failures + 1))
  fi
  if ! readelf -lW "$file" | grep -q GNU_RELRO; then
    echo "FAIL: $file has no RELRO segment"; failures=$((failures + 1))
  fi
done
echo "checked: $#, failures: $failures"
[ "$failures" -eq 0 ]
