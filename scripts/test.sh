#!/usr/bin/env bash
# Runs every test of every preset; exits non-zero when any fails.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
for preset in native win32 win64; do
  echo "== ctest --preset $preset"
  ctest --preset "$preset" || status=1
done
if [[ -f fuzz/CMakeLists.txt ]]; then
  echo "== fuzz (short run)"
  bash scripts/fuzz.sh 60 || status=1
fi
exit $status
