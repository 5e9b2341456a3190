#!/usr/bin/env bash
# Writes the release into dist/ (scripts/dist.py): nubric-<file version>-win32.zip with the shipped
# build/win32/nubric.exe, the Windows keystring-dump.exe, the READMEs, the key map example and a
# SHA256SUMS of those five, in one folder of the same name; beside it the setup program
# nubric-setup-<file version>.exe (makensis), and dist/SHA256SUMS of the two. The file version is
# read from the exe's own version record. Both are reproducible as the exe is: the same commit
# gives the same files.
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
