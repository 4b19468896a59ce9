#!/usr/bin/env bash
# Prepares a work directory from the built shipped defaults (configuration,
# messages, printer definitions, letter tables, word sets, path lists, word
# lists): files missing there are copied in; files already there (saved configuration, grids, word
# lists, edited dictionaries) are never overwritten.
#   workdir.sh BUILT_DATA_DIR LANGUAGE WORK_DIR
set -euo pipefail
data=$1 language=$2 work=$3
mkdir -p "$work"
copy_missing() {  # copy_missing SOURCE_DIR
  local dir=$1 f
  [ -d "$dir" ] || return 0
  for f in "$dir"/*.CFG "$dir"/*.HLP "$dir"/*.PRT "$dir"/*.LCT "$dir"/*.DAT "$dir"/*.PTH "$dir"/*.EBR; do
    [ -f "$f" ] || continue
    [ -e "$work/$(basename "$f")" ] || cp "$f" "$work/"
  done
}
# Language files first, so they take precedence over the German defaults.
[ "$language" = de ] || copy_missing "$data/$language"
copy_missing "$data"
copy_missing "$data/wordsets/$language"
