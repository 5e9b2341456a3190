#!/usr/bin/env bash
# Checks that the shipped programs are reproducible: builds the win32 preset once more from a copy
# of the sources in another folder (so another source path and another build path) and compares
# nubric.exe and keystring-dump.exe byte for byte with those of build/win32, which must be built;
# then the release (scripts/dist.py: the zip and the setup program) made from each tree.
set -euo pipefail
cd "$(dirname "$0")/.."

reference=build/win32
programs=(nubric.exe keystring-dump.exe)
if [[ ! -f $reference/nubric.exe ]]; then
  echo "repro: no $reference/nubric.exe: build the win32 preset first" >&2
  exit 2
fi
other=$(mktemp -d /tmp/nubric-repro.XXXXXX)
trap 'rm -rf "$other"' EXIT
source=$other/a-source-folder-of-another-name
mkdir -p "$source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # The working tree as it is, committed or not; files deleted but still tracked are skipped.
  git ls-files -z -co --exclude-standard |
    tar --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C "$source"
else
  tar --exclude=./build --exclude=./dist -cf - . | tar -xf - -C "$source"
fi
if ! (cd "$source" && cmake --preset win32 && cmake --build --preset win32) >"$other/build.log" 2>&1
then
  tail -n 30 "$other/build.log" >&2
  exit 1
fi
status=0
for program in "${programs[@]}"; do
  if cmp -s "$reference/$program" "$source/build/win32/$program"; then
    echo "repro: $program identical ($(sha256sum <"$reference/$program" | cut -c1-16)...)"
  else
    echo "repro: $program differs in $(cmp -l "$reference/$program" "$source/build/win32/$program" |
      wc -l) bytes between $reference and $source/build/win32" >&2
    status=1
  fi
done
if ! python3 scripts/dist.py "$other/release-here" "$reference/nubric.exe" \
  "$reference/keystring-dump.exe" >"$other/dist.log" 2>&1 ||
  ! (cd "$source" && python3 scripts/dist.py "$other/release-there" build/win32/nubric.exe \
    build/win32/keystring-dump.exe) >>"$other/dist.log" 2>&1; then
  tail -n 30 "$other/dist.log" >&2
  exit 1
fi
for path in "$other"/release-here/*; do
  file=$(basename "$path")
  if cmp -s "$path" "$other/release-there/$file"; then
    echo "repro: $file identical ($(sha256sum <"$path" | cut -c1-16)...)"
  else
    echo "repro: $file differs between the release of $reference and that of $source" >&2
    status=1
  fi
done
exit $status
