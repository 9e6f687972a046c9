#!/usr/bin/env bash
# Configures and builds Pantrio into ./build (the program folder is ./build/program).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"
