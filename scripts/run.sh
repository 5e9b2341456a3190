#!/usr/bin/env bash
# Until the program runs under Wine here: the dry run of the six key strings the program sends.
set -euo pipefail
cd "$(dirname "$0")/.."
for keys in '{DOWN}' '{UP}' '{BS}' '+{RIGHT}' '^c' '{CTRL}'; do
  echo "== $keys"
  build/native/keystring-dump "$keys"
done
