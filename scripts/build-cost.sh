#!/usr/bin/env bash
# Measures what a fresh clone costs: builds it in a temporary folder with ccache disabled,
# runs the tests, and prints the build's CPU seconds and the tests' wall seconds on the last line.
set -euo pipefail
source_tree="$(cd "$(dirname "$0")/.." && pwd)"
bash "$source_tree/scripts/install-deps.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git clone -q "$source_tree" "$work/clone"
cd "$work/clone"
export CCACHE_DISABLE=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# CPU time of the build's children (compilers and linkers), as bash's time keyword counts it.
TIMEFORMAT='%U %S'
cpu_times=$( { time cmake --build build -j "$(nproc)" >/dev/null; } 2>&1 | tail -1)
build_cpu=$(echo "$cpu_times" | awk '{ printf "%.0f", $1 + $2 }')
cd build
test_start=$(date +%s.%N)
QT_QPA_PLATFORM=offscreen ctest -j "$(nproc)" >"$work/ctest.log" 2>&1 || tests_failed=1
test_end=$(date +%s.%N)
tail -3 "$work/ctest.log"
test_wall=$(awk -v a="$test_start" -v b="$test_end" 'BEGIN { printf "%.1f", b - a }')
echo "build CPU seconds: $build_cpu; test wall seconds: $test_wall${tests_failed:+ (tests failed)}"
