#!/usr/bin/env bash
# Runs the word file sorter on a copy of every letter file in a directory and
# fails unless each comes back byte for byte the same, with no faulty line,
# no entry moved and no overflow.
#   check_lexsort.sh LEXSORT_BINARY DIRECTORY
set -euo pipefail
lexsort=$1 dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=0 changed=0
for file in "$dir"/*[A-Z].DAT; do
  [ -e "$file" ] || continue
  letter=${file: -5:1}
  cp "$file" "$work/LEXICON$letter.DAT"
  (cd "$work" && "$lexsort" "$letter" >report.txt 2>&1 </dev/null)
  if ! cmp -s "$file" "$work/LEXICON$letter.DAT" ||
     grep -q ' \*\*\* \|Trop de lignes\|^Je trie .*+' "$work/report.txt"; then
    echo "changed by lexsort: $file"
    changed=$((changed + 1))
  fi
  files=$((files + 1))
done
echo "$files letter files checked in $dir, $changed changed"
[ "$files" -gt 0 ] && [ "$changed" -eq 0 ]
