#!/usr/bin/env bash
# Plants one include at a time into a small tree shaped like the checkout
# and expects tools/check_layers.sh to name it; the tree without a planted
# include passes.
set -euo pipefail
check=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

make_tree() {
  rm -rf "${tree:?}"/*
  for dir in platform common/console lattice/config lattice/puzzle lattice/words lattice/output \
             lattice/interchange lattice/fill lattice/state lattice/make lattice/editor \
             lattice/startup lexedit lexsort tools/hlpc tests bench data; do
    mkdir -p "$tree/$dir"
    echo '#pragma once' >"$tree/$dir/plain.h"
  done
  # Includes the order allows.
  echo '#include "platform/plain.h"' >>"$tree/common/console/plain.h"
  echo '#include "lattice/words/plain.h"' >>"$tree/lattice/fill/plain.h"
  echo '#include "lattice/make/plain.h"' >>"$tree/lattice/editor/plain.h"
  echo '#include "lattice/fill/plain.h"' >>"$tree/tests/plain.h"
}

failures=0
make_tree
bash "$check" "$tree" >/dev/null || { echo "FAIL: the tree without a planted include"; failures=1; }

# from file | planted include | the line the check prints
cases=(
  "lattice/config/plain.h|lattice/words/plain.h|lattice/config/plain.h -> lattice/words/"
  "lattice/fill/plain.h|lattice/output/plain.h|lattice/fill/plain.h -> lattice/output/"
  "lattice/output/plain.h|lattice/fill/plain.h|lattice/output/plain.h -> lattice/fill/"
  "lattice/words/plain.h|lattice/interchange/plain.h|lattice/words/plain.h -> lattice/interchange/"
  "lattice/puzzle/plain.h|lattice/editor/plain.h|lattice/puzzle/plain.h -> lattice/editor/"
  "lattice/editor/plain.h|lattice/startup/plain.h|lattice/editor/plain.h -> lattice/startup/"
  "platform/plain.h|common/console/plain.h|platform/plain.h -> common/"
  "common/console/plain.h|lattice/config/plain.h|common/console/plain.h -> lattice/"
  "lexedit/plain.h|lattice/config/plain.h|lexedit/plain.h -> lattice/"
  "lexsort/plain.h|lexedit/plain.h|lexsort/plain.h -> lexedit/"
  "lattice/fill/plain.h|tools/hlpc/plain.h|lattice/fill/plain.h -> tools/"
  "lattice/words/plain_test.cpp|lattice/editor/plain.h|lattice/words/plain_test.cpp -> lattice/editor/"
  "lattice/gadgets/plain.h|lattice/config/plain.h|lattice/gadgets/: a folder without a layer"
  "gadgets/plain.h|platform/plain.h|gadgets/: a folder without a layer"
)
for case in "${cases[@]}"; do
  IFS='|' read -r from include expected <<<"$case"
  make_tree
  mkdir -p "$tree/$(dirname "$from")"
  echo "#include \"$include\"" >>"$tree/$from"
  if output=$(bash "$check" "$tree"); then
    echo "FAIL: $from -> $include passed"; failures=1
  elif ! grep -qxF "$expected" <<<"$output"; then
    echo "FAIL: $from -> $include: expected '$expected', got: $output"; failures=1
  fi
done
[ "$failures" = 0 ] && echo "check_layers: ${#cases[@]} planted includes found"
exit "$failures"
