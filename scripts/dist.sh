#!/usr/bin/env bash
# Writes dist/nubric-<file version>-win32.zip: the shipped build/win32/nubric.exe, the Windows
# keystring-dump.exe, README.md and a SHA256SUMS of those three, in one folder of the same name.
# The file version is read from the exe's own version record. The zip is reproducible as the exe
# is: fixed entry times and order, so the same commit gives the same zip.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/win32
log=$build/dist.log
mkdir -p "$build"
if ! { cmake --preset win32 && cmake --build --preset win32 --target nubric keystring-dump; } \
  >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  exit 1
fi
exec python3 - "$build/nubric.exe" "$build/keystring-dump.exe" README.md <<'PY'
import hashlib
import os
import struct
import sys
import zipfile

FIXED_FILE_INFO_SIGNATURE = struct.pack("<I", 0xFEEF04BD)
ZIP_TIME = (1980, 1, 1, 0, 0, 0)


def file_version(exe):
    """The file version of the exe's VS_FIXEDFILEINFO: signature, struct version, MS, LS."""
    with open(exe, "rb") as f:
        data = f.read()
    at = data.find(FIXED_FILE_INFO_SIGNATURE)
    if at < 0:
        sys.exit("dist: %s has no version record" % exe)
    ms, ls = struct.unpack_from("<II", data, at + 8)
    return "%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)


files = sys.argv[1:]
name = "nubric-%s-win32" % file_version(files[0])
sums = "".join("%s  %s\n" % (hashlib.sha256(open(f, "rb").read()).hexdigest(), os.path.basename(f))
               for f in files)
os.makedirs("dist", exist_ok=True)
path = os.path.join("dist", name + ".zip")
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
    for source, data in [(f, open(f, "rb").read()) for f in files] + [("SHA256SUMS", sums.encode())]:
        entry = zipfile.ZipInfo("%s/%s" % (name, os.path.basename(source)), ZIP_TIME)
        entry.external_attr = 0o644 << 16
        entry.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(entry, data)
with open(path, "rb") as f:
    digest = hashlib.sha256(f.read()).hexdigest()
print("dist: wrote %s (%d bytes, SHA-256 %s)" % (path, os.path.getsize(path), digest))
print(sums, end="")
PY
