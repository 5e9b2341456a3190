#!/usr/bin/env bash
# Runs build/win64/nubric.exe under Wine in a display of its own, with a key sink as the focused
# application: presses each button once, shows the toggle, saves build/run/banner.png, ends it.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 tests/e2e/harness.py demo --exe build/win64/nubric.exe --helpers build/win64/e2e \
  --work build/run
