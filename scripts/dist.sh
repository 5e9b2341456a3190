#!/usr/bin/env bash
# Writes dist/nubric-<file version>-win32.zip (scripts/dist.py): the shipped build/win32/nubric.exe,
# the Windows keystring-dump.exe, the READMEs, install.cmd and uninstall.cmd, and a SHA256SUMS of
# those six, in one folder of the same name. The file version is read from the exe's own version
# record. The zip is reproducible as the exe is: the same commit gives the same zip.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/win32
log=$build/dist.log
mkdir -p "$build"
if ! { cmake --preset win32 && cmake --build --preset win32 --target nubric keystring-dump; } \
  >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  exit 1
fi
exec python3 scripts/dist.py dist "$build/nubric.exe" "$build/keystring-dump.exe"
