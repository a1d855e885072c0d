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

# The Runtime component alone has the versioned library and no development
# files.
runtime=$work/runtime
cmake --install "$build" --prefix "$runtime" --component Runtime >>"$work/install.log"
[ -f "$runtime/${libdir#"$prefix"/}/libQavlin32.so.1.0.0" ] || { echo "Runtime lacks the library"; exit 1; }
for file in include/qavlin32.h "${libdir#"$prefix"/}/libQavlin32.so" "${libdir#"$prefix"/}/pkgconfig/qavlin32.pc" \
    "${libdir#"$prefix"/}/cmake/Qavlin32/Qavlin32Config.cmake"; do
  [ ! -e "$runtime/$file" ] || { echo "the Runtime component holds $file"; exit 1; }
done
echo "components: Runtime without the development files"

# --- the installed programs ------------------------------------------------
# A build configured for a library folder the system searches (the Debian
# package's /usr/lib/<triplet>) gives qavlin no search path of its own;
# installed under another prefix, the loader must be told where to look.
if ! readelf -d "$prefix/bin/qavlin" | grep -qE 'RPATH|RUNPATH'; then
  export LD_LIBRARY_PATH=$libdir
fi
"$here/check_installed.sh" "$prefix/bin" "$libdir/libQavlin32.so.1" $driver

# --- a consumer program, through pkg-config and find_package ---------------
"$here/check_consumer.sh" "$prefix"
