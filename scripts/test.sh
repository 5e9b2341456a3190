#!/usr/bin/env bash
# Runs every test of every preset (unit and golden on the host, the PE checks, the Wine end-to-end
# suite on the 64-bit twin and on the shipped 32-bit nubric.exe, and on the twin in the Wine 10
# lab), runs the demo of `make run` on the shipped exe with its checks, checks that the shipped exe
# builds reproducibly, and fuzzes for a minute; exits non-zero when any suite fails.
#   test.sh --fast   only the host tests and the 64-bit twin in the first lab, the quick round
#                    while working (the Wine 10 lab's suites, labelled wine10, are left out)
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
# The 32-bit runs go with 32-bit system calls forbidden, as on a kernel without IA-32 emulation, so
# that they pass on every kind of kernel or on none.
guard=build/no-ia32-syscalls
mkdir -p build
gcc -O2 -Wall -o "$guard" scripts/no-ia32-syscalls.c || exit 1
for preset in "${presets[@]}"; do
  if [[ $preset == win32 ]]; then
    suite "$guard" ctest --preset "$preset"
  elif ((fast)); then
    suite ctest --preset "$preset" -LE wine10
  elif [[ $preset == win64 ]]; then
    # The twin's suites run two at a time, each in a lab of its own (its own X display, Wine
    # prefix and work folder): the first lab's main suite beside the second lab's suites.
    suite ctest --preset "$preset" -j2
  else
    suite ctest --preset "$preset"
  fi
done
if ((!fast)); then
  suite "$guard" bash scripts/run.sh
  suite bash scripts/repro.sh
  suite bash scripts/fuzz.sh 60
fi
echo "suites: $passed passed, $failed failed"
((failed == 0))
