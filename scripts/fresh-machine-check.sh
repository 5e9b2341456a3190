#!/usr/bin/env bash
# Rehearses a newcomer's first day: a throwaway clone of this repository's HEAD, an empty 32-bit
# Wine folder, then the README's commands in the order a newcomer runs them, each timed:
#   cold `make test` (the 32-bit Wine made from nothing), warm `make test`, `make run`.
#   fresh-machine-check.sh [WORK]   WORK (default a new folder under /tmp) gets the clone, the
#                                   32-bit Wine folder and one log per command
# The Debian packages are whatever the machine has: scripts/install-deps.sh installs the missing
# ones in the first command. Exits non-zero at the first command that fails.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d /tmp/nubric-fresh.XXXXXX)}
mkdir -p "$work"
clone=$work/clone
wine32=$work/wine32
rm -rf "$clone" "$wine32"
git clone -q "$repo" "$clone"
export NUBRIC_WINE32=$wine32

step() {
  local name=$1 started=$SECONDS
  shift
  echo "fresh-machine: $name ..."
  if ! (cd "$clone" && "$@") >"$work/$name.log" 2>&1; then
    echo "fresh-machine: $name FAILED after $((SECONDS - started)) s; the last lines of $work/$name.log:"
    tail -n 30 "$work/$name.log"
    exit 1
  fi
  echo "fresh-machine: $name passed in $((SECONDS - started)) s ($(tail -n 1 "$work/$name.log"))"
}

step cold-make-test make test
step warm-make-test make test
step make-run make run
echo "fresh-machine: all passed; logs in $work"
