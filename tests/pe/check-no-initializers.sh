#!/usr/bin/env bash
# Checks the link map of nubric.exe for static initializers. The exe starts at a process entry of
# its own, without the C run time's start-up code, so nothing ever runs a global constructor: an
# object that needs one would be used unconstructed. The native tests cannot tell, as they run
# with the run time's start-up code. The stripped exe keeps no symbols; the map names every input
# section and symbol it was linked from.
set -euo pipefail
map=$1
status=0
# An input section of constructors or destructors with a size: ".ctors 0x... 0x8 file.obj".
sections=$(grep -E '^ *\.(ctors|ctor|dtors|dtor|init_array|fini_array)(\.[^ ]*)? +0x[0-9a-f]+ +0x[0-9a-f]*[1-9a-f][0-9a-f]* ' "$map" || true)
if [[ -n $sections ]]; then
  echo "static initializer sections in the exe:"
  echo "$sections"
  status=1
fi
symbols=$(grep -E '_GLOBAL__(sub_I|sub_D)_' "$map" || true)
if [[ -n $symbols ]]; then
  echo "global constructors or destructors in the exe:"
  echo "$symbols"
  status=1
fi
exit $status
