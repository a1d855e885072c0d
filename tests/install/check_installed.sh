#!/usr/bin/env bash
# Runs installed programs as a user would and checks that they use the
# installed library: a qavlin encrypt-decrypt round trip, and, given the
# driver, lumeric offscreen through one encryption whose ciphertext qavlin
# then decrypts. Both must load LIBRARY, nothing else.
#   usage: check_installed.sh BIN_DIR LIBRARY [LUMERIC_DRIVER]
set -euo pipefail
bin=${1:?usage: check_installed.sh BIN_DIR LIBRARY [LUMERIC_DRIVER]}
library=$(realpath "${2:?}")
driver=${3:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/qavlin-installed.XXXXXX")
trap 'rm -rf "$work"' EXIT

# loaded_from LD_DEBUG_FILE...: the real path of the libQavlin32 a process
# loaded, from the dynamic loader's log.
loaded_from() {
  local path
  path=$(sed -n 's/.*calling init: \(.*libQavlin32\.so[.0-9]*\)$/\1/p' "$@" | head -n 1)
  [ -n "$path" ] && realpath "$path"
}

printf 'installed password\n' >"$work/password"
printf 'こんにちは\n' | "$bin/qavlin" encrypt --password-file "$work/password" -o "$work/cipher"
[ "$("$bin/qavlin" decrypt --password-file "$work/password" "$work/cipher")" = 'こんにちは' ] \
  || { echo "the installed qavlin's round trip failed"; exit 1; }
LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/qavlin-libs "$bin/qavlin" --version >/dev/null
[ "$(loaded_from "$work"/qavlin-libs.*)" = "$library" ] \
  || { echo "the installed qavlin does not load $library"; exit 1; }
echo "installed qavlin: round trip passed with $library"

[ -n "$driver" ] || exit 0
LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/lumeric-libs LD_PRELOAD=$driver LUMERIC_DRIVER_OUTPUT=$work/lumeric-cipher \
  QT_QPA_PLATFORM=offscreen timeout 60 "$bin/lumeric" 2>"$work/lumeric-errors" \
  || { cat "$work/lumeric-errors"; exit 1; }
[ "$(loaded_from "$work"/lumeric-libs.*)" = "$library" ] \
  || { echo "the installed lumeric did not load $library"; exit 1; }
printf 'installed\n' >"$work/wizard-password"
[ "$("$bin/qavlin" decrypt --password-file "$work/wizard-password" "$work/lumeric-cipher")" = 'インストール済みの Lumeric から' ] \
  || { echo "the installed lumeric's ciphertext does not decrypt to its text"; exit 1; }
echo "installed lumeric: encrypted offscreen with $library, qavlin decrypts it"
