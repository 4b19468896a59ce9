#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build and test, if missing.
set -euo pipefail
# clang and its runtimes build the libFuzzer targets (tests/fuzz). cairo and
# the DejaVu fonts draw the PDF and SVG pages; poppler-utils and xmllint
# read them back in the tests. nlohmann-json reads and writes the .ipuz files.
# qxw and wamerican-large serve bench/complete_fill_vs_qxw.sh only: Qxw's
# batch filler and a list of 100,000 English words beside the shipped ones.
# time (/usr/bin/time) measures the processor time and memory of the bench
# scripts' runs.
packages=(g++ cmake make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux locales ccache
          time
          clang libclang-rt-dev
          libcairo2-dev fonts-dejavu-core poppler-utils libxml2-utils
          nlohmann-json3-dev
          qxw wamerican-large)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
