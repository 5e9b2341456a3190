#!/usr/bin/env bash
# Installs, only when missing, the Debian packages that the build and the tests need.
# No i386 architecture and no wine32: this kernel runs no 32-bit Linux binaries, and with
# wine32 present the wine launcher picks the 32-bit loader and fails.
set -euo pipefail

packages=(
  g++ make cmake clang libclang-rt-14-dev python3 libgtest-dev libbenchmark-dev
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  wine64 xvfb x11-xkb-utils imagemagick fonts-ipafont-gothic
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
