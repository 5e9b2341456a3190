#!/usr/bin/env bash
# Prepares the 32-bit half of Wine that runs the shipped nubric.exe, in a folder of its own, and
# leaves the system's own Wine and apt set-up as they are. The folder is one per recipe below
# NUBRIC_WINE32 (default /var/cache/nubric-wine32, shared by every clone on the machine): clones of
# different versions each get theirs, and a folder is removed only when no lab holds it.
#   qemu/qemu-i386      the static qemu-i386 of qemu-user 10 (bookworm-backports): some kernels run
#                       no 32-bit code at all, and qemu 7.2 of bookworm spends a minute on each start
#   sysroot/            wine32:i386 and its i386 libraries, unpacked with dpkg -x, never installed,
#                       with an ld.so.cache of its own and the zlib1.dll that Debian's maintainer
#                       script would have made (dpkg -x runs none)
#   lib/wine/wine       the 32-bit loader as Wine execs it: the real one (wine-i386 beside it) under
#                       qemu-i386 -L sysroot, with reserve.so preloaded (see wine32-reserve.c)
#   lib/wine/wine64     a copy of the system's wine64: Wine looks for the loader of the other width
#                       beside the one that runs, so every prefix is made and every program started
#                       from here (scripts/wine-prefix.sh)
#   lib/*-linux-gnu/wine, share/wine   where these loaders look for Wine's libraries and data
#   fonts.conf          the system's fonts, with a font cache of our own
#   apt/                the private apt configuration, lists and state
#   ready               what the folder was made from; trusted only while its files still say so
#   .inuse              every lab holds a shared lock on it while it runs
#   wine32-setup.sh             makes the folder if needed, checks it, removes unused old ones
#   wine32-setup.sh --print-home   prints the folder of this clone's recipe
# One line per step.
set -euo pipefail

root=${NUBRIC_WINE32:-/var/cache/nubric-wine32}
here=$(cd "$(dirname "$0")" && pwd)
mirror=http://deb.debian.org
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
qemu_suite=bookworm-backports
zlib_source=/usr/i686-w64-mingw32/lib/zlib1.dll

say() { echo "wine32: $*"; }

wine_version=$(dpkg-query -W -f='${Version}' wine64 2>/dev/null) ||
  { say "wine64 is not installed (scripts/install-deps.sh installs it)"; exit 1; }
recipe=$(cat "$here/wine32-setup.sh" "$here/wine32-reserve.c" "$here/wine-prefix.sh" \
  "$here/no-ia32-syscalls.c" |
  sha256sum | cut -c1-16)
want="wine64=$wine_version recipe=$recipe"
home=$root/r-$(echo "$want" | sha256sum | cut -c1-16)
if [[ ${1:-} == --print-home ]]; then
  echo "$home"
  exit 0
fi

# The stamp says what the folder was made from; it is believed only while the folder's files say
# the same: the emulator runs and is the version recorded, and every file a lab uses is there.
healthy() {
  local qemu file
  [[ -f $home/ready ]] || return 1
  qemu=$("$home/qemu/qemu-i386" --version 2>/dev/null | head -n 1) || return 1
  [[ $(<"$home/ready") == "$want qemu=$qemu" ]] || return 1
  for file in lib/wine/wine lib/wine/wine-i386 lib/wine/reserve.so fonts.conf \
    lib/i386-linux-gnu/wine/i386-windows/kernel32.dll lib/i386-linux-gnu/wine/i386-windows/zlib1.dll \
    lib/x86_64-linux-gnu/wine/x86_64-windows/kernel32.dll share/wine/wine.inf; do
    [[ -s $home/$file ]] || return 1
  done
  cmp -s /usr/lib/wine/wine64 "$home/lib/wine/wine64"
}

# Folders of other recipes go once no lab holds them: a lab (and this script while it works on
# its folder) keeps a shared lock on the folder's .inuse; root/.lock orders the taking of those
# locks against the removal.
prune() {
  local dir
  exec 7>"$root/.lock"
  flock 7
  for dir in "$root"/r-*; do
    [[ -d $dir && $dir != "$home" ]] || continue
    if flock -n -x "$dir/.inuse" rm -rf "$dir"; then
      say "removed $dir (another recipe, unused)"
    fi
  done
  exec 7>&-
}

if healthy; then
  prune
  exit 0
fi

if ! mkdir -p "$root" 2>/dev/null || [[ ! -w $root ]]; then
  sudo install -d -o "$(id -u)" -g "$(id -g)" "$root"
fi
exec 7>"$root/.lock"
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
  say "$home/ready says ready but the folder's files do not: making it again"
fi

started=$SECONDS
log=$home/setup.log
: >"$log"
fail() {
  say "$1 failed; the last lines of $log:" >&2
  tail -n 20 "$log" >&2
  exit 1
}
rm -rf "$home/ready" "$home/qemu" "$home/sysroot" "$home/lib" "$home/share" "$home/fontconfig" \
  "$home/check-prefix" "$home/debs"

say "private apt configuration and package lists ($home/apt)"
apt=$home/apt
mkdir -p "$apt"/etc/{apt.conf.d,preferences.d,sources.list.d} "$apt"/state/lists/partial \
  "$apt"/cache/archives/partial "$home/debs"
: >"$apt/state/status"
{
  for suite in bookworm bookworm-updates bookworm-backports; do
    echo "deb [arch=i386,amd64 signed-by=$keyring] $mirror/debian $suite main"
  done
  echo "deb [arch=i386,amd64 signed-by=$keyring] $mirror/debian-security bookworm-security main"
} >"$apt/etc/sources.list"
sandbox=
if [[ $(id -u) -eq 0 ]]; then sandbox='APT::Sandbox::User "root";'; fi
# The status file is empty, so apt resolves every i386 library Wine needs, whatever the system
# has installed; i386 first, amd64 only for qemu-user.
cat >"$apt/apt.conf" <<EOF
Dir::Etc "$apt/etc";
Dir::Etc::SourceList "$apt/etc/sources.list";
Dir::Etc::SourceParts "$apt/etc/sources.list.d";
Dir::Etc::Parts "$apt/etc/apt.conf.d";
Dir::Etc::Preferences "$apt/etc/preferences";
Dir::Etc::PreferencesParts "$apt/etc/preferences.d";
Dir::Etc::TrustedParts "/etc/apt/trusted.gpg.d";
Dir::State "$apt/state";
Dir::State::status "$apt/state/status";
Dir::Cache "$apt/cache";
APT::Architecture "i386";
APT::Architectures { "i386"; "amd64"; };
APT::Install-Recommends "false";
Acquire::Languages "none";
$sandbox
EOF
export APT_CONFIG=$apt/apt.conf
apt-get update >>"$log" 2>&1 || fail "apt-get update"

say "qemu-i386 of qemu-user from $qemu_suite (about 60 MB)"
mkdir -p "$home/qemu"
(cd "$home/debs" && rm -f qemu-user_*.deb && apt-get download "qemu-user:amd64/$qemu_suite") \
  >>"$log" 2>&1 || fail "downloading qemu-user"
dpkg-deb --fsys-tarfile "$home"/debs/qemu-user_*.deb |
  tar -xO ./usr/bin/qemu-i386 >"$home/qemu/qemu-i386" || fail "unpacking qemu-i386"
chmod 755 "$home/qemu/qemu-i386"
rm -f "$home"/debs/qemu-user_*.deb
"$home/qemu/qemu-i386" --version >>"$log" 2>&1 || fail "qemu-i386 --version"

# The libraries that winex11.drv loads at run time, beside the ones libwine depends on.
x11_libraries=(libxrender1 libxrandr2 libxi6 libxcursor1 libxfixes3 libxinerama1 libxcomposite1
  libxxf86vm1)
say "wine32:i386 $wine_version and its i386 libraries (about 140 MB)"
apt-get install -y --download-only "wine32:i386=$wine_version" "libwine:i386=$wine_version" \
  "${x11_libraries[@]/%/:i386}" >>"$log" 2>&1 || fail "downloading wine32:i386 $wine_version"

say "unpacking them into $home/sysroot"
mkdir -p "$home/sysroot"
for deb in "$apt"/cache/archives/*.deb; do
  dpkg -x "$deb" "$home/sysroot" || fail "unpacking $deb"
done
apt-get clean >>"$log" 2>&1
# qemu-i386 -L looks every absolute path up in the sysroot first. What the system has itself
# (its font configuration and fonts, /etc) must come from the system, and the sysroot's 32-bit
# wineserver would shadow the system's. The 32-bit ld.so gets a cache of the sysroot's libraries:
# the system's cache may list 32-bit libraries of its own (/lib32).
(cd "$home/sysroot" && rm -rf etc usr/share/fonts usr/share/doc usr/share/man usr/share/locale \
  usr/share/lintian usr/lib/wine/wineserver usr/lib/wine/wineserver32)
mkdir -p "$home/sysroot/etc/ld.so.conf.d"
echo 'include /etc/ld.so.conf.d/*.conf' >"$home/sysroot/etc/ld.so.conf"
printf '%s\n' /lib/i386-linux-gnu /usr/lib/i386-linux-gnu \
  >"$home/sysroot/etc/ld.so.conf.d/i386-linux-gnu.conf"
ldconfig -X -r "$home/sysroot" >>"$log" 2>&1 || fail "ldconfig for the sysroot"
# Wine's user32.dll imports zlib1.dll, which Debian's Wine packages do not ship: libwine's
# maintainer script makes it at install time from libz-mingw-w64's DLL, marked as a Wine builtin
# (the DOS header, then "Wine builtin DLL" and 16 zero bytes over the DOS stub). dpkg -x runs no
# maintainer script, so the same is done here.
[[ -s $zlib_source ]] || fail "finding $zlib_source (libz-mingw-w64)"
{
  head -c 64 "$zlib_source"
  printf 'Wine builtin DLL'
  head -c 16 /dev/zero
  tail -c +97 "$zlib_source"
} >"$home/sysroot/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll"

say "loaders in $home/lib/wine"
wine_dir=$home/lib/wine
mkdir -p "$wine_dir" "$home/lib/i386-linux-gnu" "$home/lib/x86_64-linux-gnu" "$home/share" \
  "$home/fontconfig"
# Copies, not links: each loader finds Wine from the real path of its own program.
cp /usr/lib/wine/wine64 "$wine_dir/wine64"
cp "$home/sysroot/usr/lib/wine/wine" "$wine_dir/wine-i386"
ln -sfn /usr/lib/wine/wineserver "$wine_dir/wineserver"
ln -sfn /usr/lib/x86_64-linux-gnu/wine "$home/lib/x86_64-linux-gnu/wine"
ln -sfn "$home/sysroot/usr/lib/i386-linux-gnu/wine" "$home/lib/i386-linux-gnu/wine"
ln -sfn /usr/share/wine "$home/share/wine"
gcc -m32 -Os -Wall -Wextra -ffreestanding -fno-stack-protector -fno-builtin -nostdlib -shared \
  -fPIC -o "$wine_dir/reserve.so" "$here/wine32-reserve.c" >>"$log" 2>&1 ||
  fail "building reserve.so"
# -0 keeps this script as argv[0], so Wine starts its 32-bit children through it too.
# WINELOADERNOEXEC: the loader would otherwise re-exec itself as a native 32-bit program.
cat >"$wine_dir/wine" <<EOF
#!/bin/sh
WINELOADERNOEXEC=1 FONTCONFIG_FILE=$home/fonts.conf exec $home/qemu/qemu-i386 \\
  -E LD_PRELOAD=$wine_dir/reserve.so -0 "\$0" -L $home/sysroot $wine_dir/wine-i386 "\$@"
EOF
chmod 755 "$wine_dir/wine"
cat >"$home/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$home/fontconfig</cachedir>
</fontconfig>
EOF

say "checking that a 32-bit program runs under qemu-i386 (a WoW64 prefix, then cmd.exe)"
# With 32-bit system calls forbidden, as on a kernel without IA-32 emulation: ready means ready on
# every kind of kernel.
guard=$home/no-ia32-syscalls
gcc -O2 -Wall -o "$guard" "$here/no-ia32-syscalls.c" >>"$log" 2>&1 || fail "building $guard"
check=$home/check-prefix
env -u DISPLAY "$guard" bash "$here/wine-prefix.sh" "$check" "$home" >>"$log" 2>&1 ||
  fail "making a WoW64 prefix"
arch=$(WINEPREFIX="$check" WINEDEBUG=-all WINEDLLPATH="$home/lib/i386-linux-gnu/wine" \
  env -u DISPLAY "$guard" "$wine_dir/wine" cmd.exe /c "echo %PROCESSOR_ARCHITECTURE%" \
  2>>"$log" | tr -d '\r') || true
WINEPREFIX="$check" /usr/lib/wine/wineserver -k 2>/dev/null || true
WINEPREFIX="$check" /usr/lib/wine/wineserver -w 2>/dev/null || true
rm -rf "$check"
[[ $arch == x86 ]] || fail "the 32-bit cmd.exe (it printed '$arch')"

qemu=$("$home/qemu/qemu-i386" --version | head -n 1)
echo "$want qemu=$qemu" >"$home/ready"
healthy || fail "the check of the finished folder"
say "ready in $((SECONDS - started)) s; $(du -sh "$home" | cut -f1) in $home"
prune
