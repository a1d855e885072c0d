#!/usr/bin/env bash
# Prints the export and import tables of Qavlin32.dll and checks them: the
# export directory must list exactly the twelve functions, undecorated, with
# ordinals 1 to 12 in this order, and the DLL may import only from the system
# DLLs (KERNEL32, the C runtime msvcrt or ucrt, and bcrypt for the random
# source of the key agreement).
#   usage: check_exports.sh path/to/Qavlin32.dll
set -euo pipefail
dll=${1:?usage: check_exports.sh path/to/Qavlin32.dll}
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}

expected=(GetThisVersionB GetThisVersionC
          MakePublicKeyB MakePublicKeyC
          MakeEncryptKeyB MakeEncryptKeyC
          GetDecryptKeyB GetDecryptKeyC
          TextEncryptB TextEncryptC
          TextDecryptB TextDecryptC)

dump=$("$objdump" -p "$dll")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Header of the export directory.
dll_name=$(awk '$1 == "Name" && NF == 3 { print $3; exit }' <<<"$dump")
base=$(awk '/^Ordinal Base/ { print $3; exit }' <<<"$dump")
hex() { echo $((16#${1:-0})); }
address_count=$(hex "$(awk '/^\tExport Address Table/ { print $4; exit }' <<<"$dump")")
name_count=$(hex "$(awk '/\[Name Pointer\/Ordinal\] Table/ { print $NF; exit }' <<<"$dump")")
[ "$dll_name" = Qavlin32.dll ] || fail "export directory names the DLL '$dll_name'"
[ "$base" = 1 ] || fail "ordinal base is '$base', not 1"
[ "$address_count" = 12 ] || fail "export address table has $address_count entries, not 12"
[ "$name_count" = 12 ] || fail "name table has $name_count entries, not 12"

# Ordinal -> RVA from the address table, ordinal -> name from the name table.
# objdump shows both indexes without the ordinal base.
declare -A rva_of name_of
while read -r ordinal rva; do rva_of[$ordinal]=$rva; done < <(
  awk -v base="${base:-1}" '
    /^Export Address Table -- Ordinal Base/ { on = 1; next }
    on && /^$/ { exit }
    on { gsub(/[][]/, " "); print $1 + base, $4 }' <<<"$dump")
while read -r ordinal name; do
  [ -z "${name_of[$ordinal]:-}" ] || fail "ordinal $ordinal carries two names"
  name_of[$ordinal]=$name
done < <(
  awk -v base="${base:-1}" '
    /^\[Ordinal\/Name Pointer\] Table/ { on = 1; next }
    on && /^$/ { exit }
    on { gsub(/[][]/, " "); print $1 + base, $2 }' <<<"$dump")

printf '%-8s %-16s %s\n' ordinal name rva
for ordinal in $(printf '%s\n' "${!rva_of[@]}" "${!name_of[@]}" | sort -nu); do
  printf '%-8s %-16s %s\n' "$ordinal" "${name_of[$ordinal]:--}" "${rva_of[$ordinal]:--}"
done

checked=0
for i in "${!expected[@]}"; do
  ordinal=$((i + 1)) want=${expected[$i]}
  checked=$((checked + 1))
  if [ "${name_of[$ordinal]:-}" != "$want" ]; then
    fail "ordinal $ordinal is '${name_of[$ordinal]:-}', expected $want"
  elif [ -z "${rva_of[$ordinal]:-}" ] || [ "$(hex "${rva_of[$ordinal]}")" -eq 0 ]; then
    fail "ordinal $ordinal ($want) has no address"
  fi
done
for ordinal in "${!name_of[@]}" "${!rva_of[@]}"; do
  if [ "$ordinal" -lt 1 ] || [ "$ordinal" -gt 12 ]; then
    fail "unexpected export at ordinal $ordinal: ${name_of[$ordinal]:-(no name)}"
  fi
done

# Imports: system DLLs only, so the DLL runs on a bare Windows.
imports=$(awk '/DLL Name:/ { print $3 }' <<<"$dump")
echo "imports: $(echo $imports)"
[ -n "$imports" ] || fail "no import table found"
for lib in $imports; do
  case ${lib,,} in
    kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-crt-*.dll | bcrypt.dll) ;;
    *) fail "imports from $lib" ;;
  esac
done

echo "exports checked: $checked, failures: $failures"
[ "$failures" -eq 0 ]
