#!/usr/bin/env bash
# Regenerates the shipped word sets in data/wordsets/ from the thesauri of
# Debian's mythes-de and mythes-en-us packages, and their score files from
# the frequency lists in data/wordsets/frequency, the spelling lists of
# wngerman and wamerican and the ban lists. The result depends only on the
# package versions (listed in data/wordsets/README.md): the same versions
# give the same bytes. With --scores-only the word set files stay as they
# are and only DEUTSCH.SCO and ENGLISH.SCO are written.
#   tools/wordsets/generate.sh [--scores-only] [LEXBUILD]
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
only=()
if [ "${1:-}" = --scores-only ]; then
  only=(--scores-only)
  shift
fi
lexbuild=${1:-$src/build/bin/lexbuild}
mythes=/usr/share/mythes
out=$src/data/wordsets

expect_version() {  # expect_version PACKAGE VERSION
  local found
  found=$(dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true)
  if [ -z "$found" ]; then
    echo "generate.sh: $1 is not installed (apt-get install $1)" >&2
    exit 1
  fi
  [ "$found" = "$2" ] || echo "generate.sh: warning: $1 $found installed, data/wordsets/README.md names $2" >&2
}
expect_version mythes-de 20160424-4
expect_version mythes-en-us 1:7.5.0-1
expect_version wngerman 20161207-11
expect_version wamerican 2020.12.07-2

mkdir -p "$out/de" "$out/en"
# The path lists name the user's own word set (LEXICON in the folder
# LEXICON of the work directory, kept by lexedit) after the shipped ones.
own='LEXICON\LEXICON'
"$lexbuild" --language de --base DEWORT --output "$out/de" --path-list DEUTSCH --path-list-also "$own" \
  --word-list 10x10:DE10X10 --word-list 15x15:DE15X15 --thesaurus "$mythes/th_de_DE_v2.dat" \
  --scores DEUTSCH --frequency "$out/frequency/de_50k.txt" --spelling /usr/share/dict/ngerman \
  --ban "$out/de/DEUTSCH.BAN" "${only[@]}"
"$lexbuild" --language en --base ENWORD --output "$out/en" --path-list ENGLISH --path-list-also "$own" \
  --word-list 10x10:EN10X10 --word-list 15x15:EN15X15 --thesaurus "$mythes/th_en_US_v2.dat" \
  --scores ENGLISH --frequency "$out/frequency/en_50k.txt" --spelling /usr/share/dict/american-english \
  --ban "$out/en/ENGLISH.BAN" "${only[@]}"
