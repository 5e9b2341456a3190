#!/usr/bin/env bash
# Golden tests of keystring-dump:  run-golden.sh <keystring-dump> <golden-dir>
#
# The golden files hold the six key strings the program itself sends and what only the tool
# shows (a double-byte character, the range error with its exit status, an empty key string);
# the edge cases of the key-string language are the tables of the sender's unit tests.
#
# Each <name>.golden holds the key string on line 1, a blank line, then the expected output
# lines. In the key string, \xHH stands for the byte HH: the files stay UTF-8 while a test
# feeds the bytes of code page 932 (or a trailing space as \x20). The exit status must be 1
# exactly when the last expected line starts with "error:", and 0 otherwise.
#
# maps/<name>.golden hold the arguments of a key map dry run on line 1 ("--map FILE [--mode
# A|B] [--program NAME.exe]", FILE in maps/), a blank line, then the expected output; the exit status must be 1
# exactly when the output has a message for the user.
set -uo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: run-golden.sh <keystring-dump> <golden-dir>" >&2
  exit 2
fi
dump=$1
dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
cases=0
# check NAME STATUS WANT_STATUS: the run's output in $work against $work/expected.
check() {
  if ! diff -u --label "$1 (expected)" --label "$1 (actual)" "$work/expected" "$work/actual"; then
    failures=$((failures + 1))
  elif [[ $2 -ne $3 ]]; then
    echo "$1: exit status $2, expected $3"
    failures=$((failures + 1))
  elif [[ -s $work/stderr ]]; then
    echo "$1: unexpected output on stderr:"
    cat "$work/stderr"
    failures=$((failures + 1))
  fi
}
for file in "$dir"/*.golden; do
  [[ -e $file ]] || continue
  cases=$((cases + 1))
  name=$(basename "$file" .golden)
  IFS= read -r line <"$file"
  escaped=$(printf '%s' "$line" | sed -e 's/\\/\\\\/g' -e 's/\\\\x\([0-9A-Fa-f][0-9A-Fa-f]\)/\\x\1/g')
  printf -v keys '%b' "$escaped"

  tail -n +3 "$file" >"$work/expected"
  "$dump" "$keys" >"$work/actual" 2>"$work/stderr"
  status=$?
  want_status=0
  if [[ $(tail -n 1 "$work/expected") == error:* ]]; then want_status=1; fi

  check "$name" "$status" "$want_status"
done

for file in "$dir"/maps/*.golden; do
  [[ -e $file ]] || continue
  cases=$((cases + 1))
  name=maps/$(basename "$file" .golden)
  IFS= read -r line <"$file"
  read -r -a args <<<"$line"
  tail -n +3 "$file" >"$work/expected"
  (cd "$dir/maps" && "$dump" "${args[@]}") >"$work/actual" 2>"$work/stderr"
  status=$?
  want_status=0
  if grep -q -e '^The key map file' "$work/expected"; then want_status=1; fi
  check "$name" "$status" "$want_status"
done

if [[ $cases -eq 0 ]]; then
  echo "no golden files in $dir"
  exit 1
fi
echo "$((cases - failures)) of $cases golden files match"

"$dump" >"$work/actual" 2>"$work/stderr"
status=$?
if [[ $status -ne 2 || -s $work/actual || ! -s $work/stderr ]]; then
  echo "without an argument: exit status $status (expected 2, a usage line on stderr only)"
  failures=$((failures + 1))
fi

# A key string deeper than the sender's recursion can go is refused, not walked: exit status 3, a
# line on stderr only. 256 bytes, the longest value of a key map, are walked.
printf -v signs '%*s' 40000 ''
"$dump" "${signs// /+}a" >"$work/actual" 2>"$work/stderr"
status=$?
if [[ $status -ne 3 || -s $work/actual || ! -s $work/stderr ]]; then
  echo "40,000 signs: exit status $status (expected 3, a line on stderr only)"
  failures=$((failures + 1))
fi
printf -v signs '%*s' 255 ''
"$dump" "${signs// /+}a" >"$work/actual" 2>"$work/stderr"
status=$?
if [[ $status -ne 0 || $(wc -l <"$work/actual") -ne 512 ]]; then
  echo "256 bytes: exit status $status, $(wc -l <"$work/actual") lines (expected 0 and 512)"
  failures=$((failures + 1))
fi

[[ $failures -eq 0 ]]
