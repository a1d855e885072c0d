#!/usr/bin/env bash
# Installs a build into a throw-away prefix with `cmake --install` and uses
# it as a user and a developer would: every file in its place, the installed
# qavlin round trip, a consumer program built through pkg-config and through
# find_package(Qavlin32), and the installed lumeric run offscreen through one
# encryption (when the wizard is built), which it must do with the installed
# library.
#   usage: test_install.sh BUILD_DIR [LUMERIC_DRIVER]
set -euo pipefail
build=$(cd "${1:?usage: test_install.sh BUILD_DIR [LUMERIC_DRIVER]}" && pwd)
driver=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/qavlin-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
libdir=$(dirname "$(find "$prefix" -name 'libQavlin32.so.1.0.0')")
echo "installed into $prefix, library folder ${libdir#"$prefix"/}"

# --- the files ------------------------------------------------------------
expected=(
  bin/qavlin
  "${libdir#"$prefix"/}/libQavlin32.so.1.0.0"
  "${libdir#"$prefix"/}/pkgconfig/qavlin32.pc"
  "${libdir#"$prefix"/}/cmake/Qavlin32/Qavlin32Config.cmake"
  "${libdir#"$prefix"/}/cmake/Qavlin32/Qavlin32ConfigVersion.cmake"
  include/qavlin32.h
  share/man/man1/qavlin.1
  share/bash-completion/completions/qavlin
)
if [ -n "$driver" ]; then
  expected+=(
    bin/lumeric
    share/man/man1/lumeric.1
    share/applications/lumeric.desktop
    share/metainfo/jp.example.halvora.lumeric.metainfo.xml
    share/icons/hicolor/48x48/apps/lumeric.png
    share/icons/hicolor/64x64/apps/lumeric.png
    share/icons/hicolor/128x128/apps/lumeric.png
    share/icons/hicolor/256x256/apps/lumeric.png
    share/icons/hicolor/scalable/apps/lumeric.svg
  )
fi
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || { echo "missing: $file"; exit 1; }
done
[ "$(readlink "$libdir/libQavlin32.so.1")" = libQavlin32.so.1.0.0 ] || { echo "libQavlin32.so.1 is no link to .so.1.0.0"; exit 1; }
[ "$(readlink "$libdir/libQavlin32.so")" = libQavlin32.so.1 ] || { echo "libQavlin32.so is no link to .so.1"; exit 1; }
objdump -p "$libdir/libQavlin32.so.1.0.0" | grep -q 'SONAME *libQavlin32.so.1$' || { echo "SONAME is not libQavlin32.so.1"; exit 1; }
echo "files: ${#expected[@]} in place, SONAME libQavlin32.so.1"

# Nothing installed may look into the build folder: no text file names it,
# no program searches it for libraries.
if grep -rlIF "$build" "$prefix" >"$work/leaks"; then
  echo "installed files name the build folder:"; cat "$work/leaks"; exit 1
fi
if readelf -d "$prefix/bin/qavlin" | grep -E 'RPATH|RUNPATH' | grep -F "$build"; then
  echo "the installed qavlin searches the build folder"; exit 1
fi

# loaded_from LD_DEBUG_FILE...: the real path of the libQavlin32 a process
# loaded, from the dynamic loader's log.
loaded_from() {
  local path
  path=$(sed -n 's/.*calling init: \(.*libQavlin32\.so[.0-9]*\)$/\1/p' "$@" | head -n 1)
  [ -n "$path" ] && realpath "$path"
}
installed_library=$(realpath "$libdir/libQavlin32.so.1")

# --- the installed qavlin -------------------------------------------------
printf 'installed password\n' >"$work/password"
printf 'こんにちは\n' | "$prefix/bin/qavlin" encrypt --password-file "$work/password" -o "$work/cipher"
[ "$("$prefix/bin/qavlin" decrypt --password-file "$work/password" "$work/cipher")" = 'こんにちは' ]
LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/qavlin-libs "$prefix/bin/qavlin" --version >/dev/null
[ "$(loaded_from "$work"/qavlin-libs.*)" = "$installed_library" ] \
  || { echo "the installed qavlin does not load the installed library"; exit 1; }
echo "installed qavlin: round trip passed with $libdir/libQavlin32.so.1"

# --- a consumer program, through pkg-config and find_package ---------------
export PKG_CONFIG_PATH=$libdir/pkgconfig
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -Werror -o "$work/consumer-pkg-config" "$here/consumer/consumer.c" \
  $(pkg-config --cflags --libs qavlin32) -Wl,-rpath,"$(pkg-config --variable=libdir qavlin32)"
"$work/consumer-pkg-config"
cmake -S "$here/consumer" -B "$work/consumer-cmake" -DCMAKE_PREFIX_PATH="$prefix" >"$work/consumer.log"
cmake --build "$work/consumer-cmake" >>"$work/consumer.log"
"$work/consumer-cmake/consumer"
echo "consumer: built through pkg-config and through find_package(Qavlin32)"

# --- the installed lumeric --------------------------------------------------
[ -n "$driver" ] || exit 0
LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/lumeric-libs LD_PRELOAD=$driver LUMERIC_DRIVER_OUTPUT=$work/lumeric-cipher \
  QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/lumeric"
[ "$(loaded_from "$work"/lumeric-libs.*)" = "$installed_library" ] \
  || { echo "the installed lumeric did not load the installed library"; exit 1; }
[ "$("$prefix/bin/qavlin" decrypt --password-file <(echo installed) "$work/lumeric-cipher")" = 'インストール済みの Lumeric から' ] \
  || { echo "the installed lumeric's ciphertext does not decrypt to its text"; exit 1; }
echo "installed lumeric: encrypted offscreen with $libdir/libQavlin32.so.1, qavlin decrypts it"
