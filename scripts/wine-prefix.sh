#!/usr/bin/env bash
# Makes a fresh Wine prefix: the one way every prefix of the project is made, by the 32-bit Wine's
# set-up check and by the end-to-end labs alike.
#   wine-prefix.sh PREFIX              a 64-bit prefix, made by the system's wine64
#   wine-prefix.sh PREFIX WINE32_HOME  a WoW64 prefix, made by the copy of wine64 in the folder of
#                                      scripts/wine32-setup.sh
# A WoW64 prefix gets its syswow64 from the 32-bit half of wineboot. The system's wine64 finds no
# 32-bit loader beside itself and runs that half in its own process, which needs a kernel that runs
# 32-bit system calls; the folder's wine64 finds the qemu-i386 loader beside it and runs it there,
# whatever the kernel. A prefix without kernel32.dll in syswow64 is an error, named here, not a
# run of failing scenarios later. The environment's DISPLAY, if any, is used.
set -euo pipefail

prefix=$1
home=${2:-}
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
if [[ -n $home ]]; then
  wine=$home/lib/wine/wine64
  export WINEDLLPATH=$home/lib/i386-linux-gnu/wine
fi
rm -rf "$prefix"
"$wine" wineboot -i
/usr/lib/wine/wineserver -w
if [[ -n $home && ! -s $prefix/drive_c/windows/syswow64/kernel32.dll ]]; then
  echo "wine-prefix: $prefix has no syswow64/kernel32.dll: the 32-bit half of wineboot failed" \
    "under the 32-bit Wine of $home" >&2
  exit 1
fi
if [[ ! -s $prefix/drive_c/windows/system32/kernel32.dll ]]; then
  echo "wine-prefix: $prefix has no system32/kernel32.dll: wineboot failed" >&2
  exit 1
fi
