#!/usr/bin/env bash
# Configures and builds Pantrio into ./build (the program folder is ./build/program).
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths relative to the tree, so a clone in another folder hits the same cache entries.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"
