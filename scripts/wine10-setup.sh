#!/usr/bin/env bash
# Prepares the second end-to-end lab's Wine: Wine 10 of Debian 13 (trixie) in a root of its own,
# made with debootstrap, which tests/e2e/winelab.py enters through scripts/wine10-run.sh. The host's
# Wine and apt set-up stay as they are. The root is one per recipe below NUBRIC_WINE10 (default
# /var/cache/nubric-wine10, shared by every clone on the machine); a folder of another recipe is
# removed once no lab holds it.
#   root/        the trixie system: minbase, Wine 10 (64-bit), the IPA Gothic font, the locale sources
#   ready        what the folder was made from; trusted only while the root still says so
#   .inuse       every lab holds a shared lock on it while it runs
#   wine10-setup.sh                makes the folder if needed, checks it, removes unused old ones
#   wine10-setup.sh --print-home   prints the folder of this clone's recipe
# Needs root (debootstrap, chroot). One line per step.
set -euo pipefail

top=${NUBRIC_WINE10:-/var/cache/nubric-wine10}
here=$(cd "$(dirname "$0")" && pwd)
mirror=http://deb.debian.org/debian
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
suite=trixie
# locales: the sources from which a lab compiles its Japanese locale with the root's own localedef.
packages=wine64,fonts-ipafont-gothic,locales

say() { echo "wine10: $*"; }

recipe=$(cat "$here/wine10-setup.sh" "$here/wine10-run.sh" "$here/wine-prefix.sh" |
  sha256sum | cut -c1-16)
home=$top/r-$recipe
if [[ ${1:-} == --print-home ]]; then
  echo "$home"
  exit 0
fi

want="suite=$suite recipe=$recipe"
wine_version() { chroot "$home/root" dpkg-query -W -f='${Version}' wine64 2>/dev/null; }
healthy() {
  local file
  [[ -f $home/ready ]] || return 1
  [[ $(<"$home/ready") == "$want wine64=$(wine_version)" ]] || return 1
  for file in usr/lib/wine/wine64 usr/lib/wine/wineserver usr/bin/localedef \
    usr/share/i18n/locales/ja_JP usr/lib/x86_64-linux-gnu/wine/x86_64-windows/kernel32.dll; do
    [[ -s $home/root/$file ]] || return 1
  done
}

# Folders of other recipes go once no lab holds them (the same locks as scripts/wine32-setup.sh).
prune() {
  local dir
  exec 7>"$top/.lock"
  flock 7
  for dir in "$top"/r-*; do
    [[ -d $dir && $dir != "$home" ]] || continue
    if flock -n -x "$dir/.inuse" rm -rf --one-file-system "$dir"; then
      say "removed $dir (another recipe, unused)"
    fi
  done
  exec 7>&-
}

if [[ $(id -u) -ne 0 ]]; then
  say "needs root (debootstrap and chroot): run it with sudo" >&2
  exit 1
fi
if ! command -v debootstrap >/dev/null; then
  say "installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap \
    >/dev/null
fi

mkdir -p "$top"
exec 7>"$top/.lock"
flock 7
mkdir -p "$home"
exec 8>"$home/.inuse"
flock -s 8
exec 7>&-
exec 9>"$home/.lock"
flock 9
# Another clone may have finished it while this one waited for the lock.
if healthy; then
  prune
  exit 0
fi
if [[ -f $home/ready ]]; then
  say "$home/ready says ready but the root does not: making it again"
fi

started=$SECONDS
log=$home/setup.log
: >"$log"
fail() {
  say "$1 failed; the last lines of $log:" >&2
  tail -n 20 "$log" >&2
  exit 1
}
rm -rf --one-file-system "$home/ready" "$home/root" "$home/check"

say "debootstrap $suite with $packages into $home/root (about a minute, 1.2 GB)"
debootstrap --variant=minbase --keyring="$keyring" --include="$packages" "$suite" \
  "$home/root" "$mirror" >>"$log" 2>&1 || fail "debootstrap"
chroot "$home/root" apt-get clean >>"$log" 2>&1 || fail "apt-get clean"

say "checking that Wine 10 runs a program in the root (a prefix, then cmd.exe)"
check=$home/check
mkdir -p "$check"
arch=$(cd "$check" && env -u DISPLAY WINEPREFIX="$check/prefix" WINEDEBUG=-all \
  bash "$here/wine10-run.sh" "$home/root" "$here" "$check" -- \
  sh -c 'bash "$0" "$WINEPREFIX" && /usr/lib/wine/wine64 cmd.exe /c "echo %PROCESSOR_ARCHITECTURE%"
    /usr/lib/wine/wineserver -k; /usr/lib/wine/wineserver -w' "$here/wine-prefix.sh" \
  2>>"$log" | tr -d '\r' | tail -n 1) || true
rm -rf "$check"
[[ $arch == AMD64 ]] || fail "cmd.exe under Wine 10 (it printed '$arch')"

echo "$want wine64=$(wine_version)" >"$home/ready"
healthy || fail "the check of the finished root"
say "ready in $((SECONDS - started)) s; $(du -sh --one-file-system "$home" | cut -f1) in $home"
prune
