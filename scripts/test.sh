#!/usr/bin/env bash
# Runs every test of every preset (unit and golden on the host, the PE checks, the Wine end-to-end
# suite) and a one-minute fuzz run; exits non-zero when any suite fails.
set -uo pipefail
cd "$(dirname "$0")/.."
passed=0
failed=0
suite() {
  echo "== $*"
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}
for preset in native win32 win64; do
  suite ctest --preset "$preset"
done
suite bash scripts/fuzz.sh 60
echo "suites: $passed passed, $failed failed"
((failed == 0))
