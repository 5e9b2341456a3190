#!/usr/bin/env bash
# Pictures of the two banners of the shipped build/win32/nubric.exe under Wine, for the README:
# writes docs/banner-onoff.png, docs/banner-on.png and docs/banner-memory.png. Takes about a
# minute; needs `make build` (the exe and the 64-bit helpers) and the 32-bit Wine of
# scripts/wine32-setup.sh. WORK (default build/screenshots) gets the Wine prefix and the logs.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 tests/e2e/harness.py screenshots --exe build/win32/nubric.exe \
  --helpers build/win64/e2e --work "${WORK:-build/screenshots}"
