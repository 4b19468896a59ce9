#!/usr/bin/env bash
# Prepares a work directory from the built shipped defaults (configuration,
# messages, printer definitions, letter tables, word sets, path lists, word
# lists, word scores and ban lists): files missing there are copied in; files already there (saved
# configuration, grids, word lists, edited dictionaries) are never
# overwritten.
#   workdir.sh BUILT_DATA_DIR LANGUAGE WORK_DIR
set -euo pipefail
data=$1 language=$2 work=$3
mkdir -p "$work"
copy_missing() {  # copy_missing SOURCE_DIR: one cp for all files missing
  local dir=$1 f missing=()
  [ -d "$dir" ] || return 0
  for f in "$dir"/*.CFG "$dir"/*.HLP "$dir"/*.PRT "$dir"/*.LCT "$dir"/*.DAT "$dir"/*.PTH "$dir"/*.EBR "$dir"/*.SCO "$dir"/*.BAN; do
    [ -f "$f" ] || continue
    [ -e "$work/${f##*/}" ] || missing+=("$f")
  done
  ((${#missing[@]} == 0)) || cp "${missing[@]}" "$work/"
}
# Language files first, so they take precedence over the German defaults.
[ "$language" = de ] || copy_missing "$data/$language"
copy_missing "$data"
copy_missing "$data/wordsets/$language"

# The user's own dictionary: the word set LEXICON in the folder LEXICON,
# which lexedit keeps and the shipped path lists name after the shipped word
# sets. Every letter file exists, empty until the user fills it, so that
# searches do not report missing files; the abbreviations are those of the
# shipped word sets.
own="$work/LEXICON"
mkdir -p "$own"
for letter in A B C D E F G H I J K L M N O P Q R S T U V W X Y Z; do
  [ -e "$own/LEXICON$letter.DAT" ] || : > "$own/LEXICON$letter.DAT"
done
if [ ! -e "$own/LEXICON_.DAT" ]; then
  abbreviations=$(ls "$data/wordsets/$language"/*1_.DAT 2>/dev/null | head -1 || true)
  if [ -n "$abbreviations" ]; then cp "$abbreviations" "$own/LEXICON_.DAT"; else : > "$own/LEXICON_.DAT"; fi
fi
