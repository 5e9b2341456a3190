#!/usr/bin/env bash
# Installs, only when missing, the Debian packages that the build and the tests need, then
# prepares the 32-bit Wine that runs the shipped nubric.exe (scripts/wine32-setup.sh: in a folder
# of its own, without touching the system's Wine or apt set-up) and the Wine 10 root of the second
# end-to-end lab (scripts/wine10-setup.sh, likewise).
#   install-deps.sh [--fast]   the second form skips both (make test-fast runs neither lab)
# No i386 architecture and no wine32 on the system: this kernel runs no 32-bit Linux binaries, and
# with wine32 installed the system's wine launcher picks the 32-bit loader and fails.
set -euo pipefail
cd "$(dirname "$0")"

# locales: the sources from which the install test compiles a Japanese locale of its own.
# nsis: makensis, which makes the setup program of the release (with its Japanese texts).
packages=(
  g++ make cmake clang libclang-rt-14-dev python3 libgtest-dev libbenchmark-dev
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  wine64 libz-mingw-w64 xvfb x11-xkb-utils imagemagick fonts-ipafont-gothic locales debootstrap nsis
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "install-deps: installing ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  echo "install-deps: installed in $SECONDS s"
fi

if [[ ${1:-} != --fast ]]; then
  bash wine32-setup.sh
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; fi
  $SUDO env NUBRIC_WINE10="${NUBRIC_WINE10:-}" bash wine10-setup.sh
fi
