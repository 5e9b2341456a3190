#!/usr/bin/env bash
# Runs every test of every preset (unit and golden on the host, the PE checks, the Wine end-to-end
# suite on the 64-bit twin and on the shipped 32-bit nubric.exe), checks that the shipped exe
# builds reproducibly, and fuzzes for a minute; exits non-zero when any suite fails.
#   test.sh --fast   only the host tests and the 64-bit twin, the quick round while working
set -uo pipefail
cd "$(dirname "$0")/.."
presets=(native win64 win32)
fast=0
if [[ ${1:-} == --fast ]]; then
  fast=1
  presets=(native win64)
fi
passed=0
failed=0
suite() {
  echo "== $*"
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}
for preset in "${presets[@]}"; do
  suite ctest --preset "$preset"
done
if ((!fast)); then
  suite bash scripts/repro.sh
  suite bash scripts/fuzz.sh 60
fi
echo "suites: $passed passed, $failed failed"
((failed == 0))
