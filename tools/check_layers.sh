#!/usr/bin/env bash
# Checks that the includes inside lattice/ point one way, downward:
#   config, words, puzzle          the puzzle as data, settings and words
#   fill, output, interchange      engines, no screen
#   make, state                    the arrow puzzle maker; program-wide state
#   editor                         screen and command dialogues
#   startup                        main menu and entry point
# A folder may include its own layer and those below. Tests and their
# support headers are left out. Prints each upward include and exits 1 when
# there is one; prints the layers and "layers: ok" otherwise.
#
#   tools/check_layers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layer() {
  case $1 in
    config|words|puzzle) echo 1 ;;
    fill|output|interchange) echo 2 ;;
    make|state) echo 3 ;;
    editor) echo 4 ;;
    startup) echo 5 ;;
    *) echo 0 ;;
  esac
}

upward=0
unknown=0
for dir in lattice/*/; do
  folder=$(basename "$dir")
  if [ "$(layer "$folder")" = 0 ]; then
    echo "lattice/$folder/: a folder without a layer"
    unknown=1
  fi
done
while IFS= read -r file; do
  from=$(cut -d/ -f2 <<<"$file")
  from_layer=$(layer "$from")
  while IFS= read -r to; do
    [ -n "$to" ] || continue
    if [ "$(layer "$to")" -gt "$from_layer" ]; then
      echo "$file -> lattice/$to/"
      upward=1
    fi
  done < <(grep -o '^#include "lattice/[a-z_]*/' "$file" | cut -d/ -f2 | sort -u)
done < <(find lattice -name '*.h' -o -name '*.cpp' | grep -v -e '_test\.cpp$' -e 'test_support' -e 'fixture' | sort)

if [ "$upward" = 0 ] && [ "$unknown" = 0 ]; then
  echo "layers: config words puzzle < fill output interchange < make state < editor < startup"
  echo "layers: ok"
  exit 0
fi
exit 1
