#!/usr/bin/env bash
# Builds the consumer program, a C program outside the project, against an
# installed Qavlin32 through pkg-config and through find_package(Qavlin32),
# and runs both builds. Without PREFIX, the system's installation is used.
#   usage: check_consumer.sh [PREFIX]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=${1:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/qavlin-consumer.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake_args=()
if [ -n "$prefix" ]; then
  PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name qavlin32.pc)")
  export PKG_CONFIG_PATH
  cmake_args=(-DCMAKE_PREFIX_PATH="$prefix")
fi

# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -Werror -o "$work/consumer-pkg-config" "$here/consumer/consumer.c" \
  $(pkg-config --cflags --libs qavlin32) -Wl,-rpath,"$(pkg-config --variable=libdir qavlin32)"
"$work/consumer-pkg-config"
cmake -S "$here/consumer" -B "$work/consumer-cmake" "${cmake_args[@]}" >"$work/consumer.log" \
  && cmake --build "$work/consumer-cmake" >>"$work/consumer.log" \
  || { cat "$work/consumer.log"; exit 1; }
"$work/consumer-cmake/consumer"
echo "consumer: built through pkg-config and through find_package(Qavlin32)"
