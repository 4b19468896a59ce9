#!/usr/bin/env bash
# Checks that includes point one way, downward, between the top folders and
# between the folders of lattice/. Each folder names the folders it may
# include besides itself; folders of one rank never include each other.
#
#   platform                                   the machine: files, terminal, clock
#   common                                     console and word-file rules
#   lattice lexedit lexsort                    the three programs
#   tools tests bench data                     builders, tests, benchmarks
#
#   config                                     settings and the files behind them
#   puzzle                                     the puzzle as data
#   words output interchange                   word files; print; other formats
#   fill state                                 fill engines; program-wide state
#   make                                       the arrow puzzle maker
#   editor                                     screen and command dialogues
#   startup                                    main menu and entry point
#
# Every source file counts, tests included. Prints each include that breaks
# the order and exits 1 when there is one; prints the order and
# "layers: ok" otherwise.
#
#   tools/check_layers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

declare -A may_include=(
  [platform]=""
  [common]="platform"
  [lattice]="platform common"
  [lexedit]="platform common"
  [lexsort]="platform common"
  [tools]="platform common lattice lexedit lexsort"
  [tests]="platform common lattice lexedit lexsort tools"
  [bench]="platform common lattice lexedit lexsort tools"
  [data]="platform common lattice lexedit lexsort tools"

  [lattice/config]=""
  [lattice/puzzle]="config"
  [lattice/words]="config puzzle"
  [lattice/output]="config puzzle"
  [lattice/interchange]="config puzzle"
  [lattice/fill]="config puzzle words"
  [lattice/state]="config puzzle words"
  [lattice/make]="config puzzle words output fill state"
  [lattice/editor]="config puzzle words output interchange fill state make"
  [lattice/startup]="config puzzle words output interchange fill state make editor"
)

faults=0
in_list() { [[ " $2 " == *" $1 "* ]]; }  # in_list WORD "LIST"

# The source files of the checkout (build trees and hidden folders aside).
sources() {
  find . -path './build*' -prune -o -path './.*' -prune -o \
    \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort
}

# Every folder that holds sources must have its place in the order.
while IFS= read -r dir; do
  if [ -z "${may_include[$dir]+set}" ]; then
    echo "$dir/: a folder without a layer"
    faults=1
  fi
done < <(sources | awk -F/ 'NF > 1 { print $1 } $1 == "lattice" && NF > 2 { print $1 "/" $2 }' | sort -u)

# First two steps of a path: "lattice/fill/x.h" -> "lattice/fill".
two_steps() { local rest=${1#*/}; REPLY=${1%%/*}/${rest%%/*}; }

while IFS= read -r line; do
  file=${line%%:*}
  target=${line#*:#include \"}
  target=${target%\"}
  top=${file%%/*}
  target_top=${target%%/*}
  [ -n "${may_include[$top]+set}" ] || continue
  two_steps "$file"; inner=$REPLY
  two_steps "$target"; target_inner=$REPLY
  if [ "$target_top" != "$top" ] && ! in_list "$target_top" "${may_include[$top]}"; then
    echo "$file -> $target_top/"
    faults=1
  elif [ "$top" = lattice ] && [ "$target_top" = lattice ] && [ "$target_inner" != "$inner" ] &&
       ! in_list "${target_inner#lattice/}" "${may_include[$inner]:-}"; then
    echo "$file -> $target_inner/"
    faults=1
  fi
done < <(sources | grep / | xargs -r grep -o -H '^#include "[a-z_]*/[^"]*"' | sort -u)

if [ "$faults" = 0 ]; then
  echo "layers: platform < common < lattice lexedit lexsort < tools tests bench data"
  echo "layers: config < puzzle < words output interchange < fill state < make < editor < startup"
  echo "layers: ok"
  exit 0
fi
exit 1
