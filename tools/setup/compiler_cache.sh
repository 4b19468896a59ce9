# Sourced by run.sh and test.sh before they configure a build: compiles
# through ccache when it is installed. The paths ccache keeps are relative
# to the checkout, so that clones in other places (and run.sh and test.sh)
# share the compiled objects.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CCACHE_BASEDIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export CCACHE_BASEDIR CCACHE_NOHASHDIR=1
