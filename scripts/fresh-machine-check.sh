#!/usr/bin/env bash
# Rehearses a newcomer's first day: a throwaway clone of this repository's HEAD, an empty 32-bit
# Wine folder and an empty Wine 10 folder, then the README's commands in the order a newcomer runs them, each timed:
#   cold `make test` (both Wines made from nothing), warm `make test`, `make run`.
#   fresh-machine-check.sh [--brand-new] [WORK]
#     WORK (default a new folder under /tmp) gets the clone, the two Wine folders and one log per
#     command.
#     --brand-new: the commands run in a brand-new Debian 12 made in WORK/root (debootstrap's
#     minimal base and what a new machine of ours comes with: g++, make, CMake, GoogleTest, Google
#     Benchmark, git, Python), so the cold `make test` installs every package of its own from
#     nothing too. Needs root and the network; installs debootstrap when it is missing.
# Without --brand-new the Debian packages are whatever the machine has: scripts/install-deps.sh
# installs the missing ones in the first command. Exits non-zero at the first command that fails.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
brand_new=0
if [[ ${1:-} == --brand-new ]]; then
  brand_new=1
  shift
fi
work=${1:-$(mktemp -d /tmp/nubric-fresh.XXXXXX)}
mkdir -p "$work"

if ((brand_new)); then
  root=$work/root
  clone=$root/root/nubric
  inside=/root/nubric
  unmount() {
    for m in dev/pts dev sys proc; do
      if mountpoint -q "$root/$m"; then umount "$root/$m"; fi
    done
  }
  trap unmount EXIT
  unmount
  rm -rf "$root"
  export DEBIAN_FRONTEND=noninteractive
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null
  echo "fresh-machine: a brand-new Debian 12 in $root ..."
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1
  cp /etc/resolv.conf "$root/etc/"
  for m in proc sys dev dev/pts; do mount --bind "/$m" "$root/$m"; done
  chroot "$root" bash -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends \
    g++ make cmake libgtest-dev libgmock-dev libbenchmark-dev git python3 ca-certificates' \
    >>"$work/debootstrap.log" 2>&1
  git clone -q "$repo" "$clone"
  in_clone() { chroot "$root" bash -c "cd $inside && $*"; }
else
  clone=$work/clone
  rm -rf --one-file-system "$clone" "$work/wine32" "$work/wine10"
  git clone -q "$repo" "$clone"
  export NUBRIC_WINE32=$work/wine32 NUBRIC_WINE10=$work/wine10
  in_clone() { (cd "$clone" && bash -c "$*"); }
fi

step() {
  local name=$1 started=$SECONDS
  shift
  echo "fresh-machine: $name ..."
  if ! in_clone "$@" >"$work/$name.log" 2>&1; then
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
