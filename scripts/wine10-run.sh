#!/usr/bin/env bash
# Runs one command inside the Wine 10 root that scripts/wine10-setup.sh makes, with the host's
# folders that the command needs at the same paths inside, so that a path means the same file on
# both sides (the X server's socket in /tmp, the prefixes, the programs under test).
#   wine10-run.sh ROOT FOLDER... -- COMMAND [ARG...]
# The command runs in the current folder and environment. The mounts live in a mount namespace of
# their own, which goes with the last process in it (a wineserver keeps it while it runs), so the
# host's mount table is never touched. Every step execs the next: the process that the caller
# started is the command's own, as a program started by the Wine of the host would be.
set -euo pipefail
root=$1
shift
folders=()
while [[ $1 != -- ]]; do
  folders+=("$1")
  shift
done
shift
exec unshare --mount --propagation private -- bash -c '
  set -e
  root=$1 cwd=$2 count=$3
  shift 3
  mount --rbind /dev "$root/dev"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  for folder in /tmp "${@:1:count}"; do
    mkdir -p "$root$folder"
    mount --rbind "$folder" "$root$folder"
  done
  shift "$count"
  exec chroot "$root" /bin/sh -c "cd \"\$0\" && exec \"\$@\"" "$cwd" "$@"
' bash "$root" "$PWD" "${#folders[@]}" "${folders[@]}" "$@"
