#!/usr/bin/env bash
# Runs the shipped build/win32/nubric.exe under Wine (its 32-bit half under qemu-i386, prepared by
# scripts/wine32-setup.sh) in a display of its own, with a key sink (a 64-bit helper) as the
# focused application: presses each button once, shows the toggle, saves build/run/banner.png,
# ends it.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 tests/e2e/harness.py demo --exe build/win32/nubric.exe --helpers build/win64/e2e \
  --work build/run
