#!/usr/bin/env bash
# Checks that a built nubric.exe is a GUI program that imports only DLLs of the system.
set -euo pipefail
exe=$1
objdump=${2:-objdump}
headers=$("$objdump" -p "$exe")
grep -q 'Subsystem.*0*2.*(Windows GUI)' <<<"$headers" || { echo "not a GUI program: $exe"; exit 1; }
allowed='^(KERNEL32|USER32|GDI32|ADVAPI32|COMCTL32|SHELL32|msvcrt|api-ms-win-crt-[a-z0-9-]+)\.dll$'
status=0
while read -r dll; do
  if ! grep -Eiq "$allowed" <<<"$dll"; then
    echo "imports a DLL that is not the system's: $dll"
    status=1
  fi
done < <(grep 'DLL Name:' <<<"$headers" | awk '{print $3}')
exit $status
