#!/usr/bin/env bash
# Builds what is out of date of the programs and the files they read (not
# the tests and benchmarks: ./test.sh builds those) and starts a program of
# the suite in the per-user work directory, which is created from the
# shipped defaults on first run and kept afterwards.
#
#   ./run.sh [--english] [lattice ARGS | lexedit ARGS | lexsort ARGS | lattice-make ARGS]
set -euo pipefail
src="$(cd "$(dirname "$0")" && pwd)"
"$src/tools/setup/deps.sh" >&2

language=de
if [ "${1:-}" = "--english" ] || [ "${1:-}" = "--en" ]; then language=en; shift; fi
program=lattice
case "${1:-}" in lattice|lexedit|lexsort|lattice-make) program=$1; shift ;; esac

build="$src/build"
source "$src/tools/setup/compiler_cache.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
# The programs and command-line tools, the message files, the shipped
# settings files and word sets; the build shows its progress.
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target \
  lattice lexedit lexsort lattice-fill lattice-convert lattice-make messages shipped_data \
  shipped_wordsets >&2

base="${XDG_DATA_HOME:-$HOME/.local/share}/lattice"
work="$base"
[ "$language" = en ] && work="$base/en"
"$src/tools/setup/workdir.sh" "$build/data" "$language" "$work"

# lexedit keeps the user's own dictionary unless told another directory.
if [ "$program" = lexedit ]; then
  directory_given=no
  for argument in "$@"; do
    case "$argument" in /[kKbB]) ;; *) directory_given=yes ;; esac
  done
  [ "$directory_given" = yes ] || set -- LEXICON "$@"
fi

cd "$work"
exec "$build/bin/$program" "$@"
