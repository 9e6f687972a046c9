#!/usr/bin/env bash
# Fuzzes the import engine's readers with libFuzzer and AddressSanitizer: a clang build in
# ./build-fuzz, each target started from its seeds (the test fixtures) and run for a while. By
# hand only; CTest runs the same targets through their replay driver in ./build.
#
#   bash scripts/fuzz.sh [target] [seconds]    every target, 60 seconds each, by default
#
# A crash or a hang leaves its input in build-fuzz/fuzz/findings/; the corpus grows in
# build-fuzz/fuzz/corpus/<target>/ from one run to the next.
set -euo pipefail
cd "$(dirname "$0")/.."
tree="$PWD"
build="$tree/build-fuzz"
data="$tree/Client/Wizards/ImpExp/tests/data"
all="fuzz_mealmaster fuzz_mastercook_text fuzz_mastercook_xml fuzz_line_keyed fuzz_package fuzz_ingredient_line"
targets="${1:-$all}"
seconds="${2:-60}"

seeds_of() {
    case "$1" in
    fuzz_mealmaster) echo "$data/mealmaster" ;;
    fuzz_mastercook_text) echo "$data/mastercook/cake.mxp" ;;
    fuzz_mastercook_xml) echo "$data/mastercook/family.mx2" ;;
    fuzz_line_keyed) echo "$data/accuchef" ;;
    fuzz_package) echo "$data/package" ;;
    fuzz_ingredient_line) echo "$data/ingredients" ;;
    *) echo "unknown fuzz target: $1 (one of: $all)" >&2; exit 2 ;;
    esac
}

export CCACHE_BASEDIR="$tree"
export CCACHE_NOHASHDIR=true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DPANTRIO_LIBFUZZER=ON >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" --target PantrioDatabases $targets

export QT_QPA_PLATFORM=offscreen
export PANTRIO_PROGRAM_DIR="$build/program"
export PANTRIO_COMPONENTS="$build/program/components.ini"
export PANTRIO_PRISTINE_DIR="$build/pristine"
export PANTRIO_SOURCE_DIR="$tree"
# The session lives until the process ends; what it holds then is no leak of the readers.
export ASAN_OPTIONS="detect_leaks=0"
mkdir -p "$build/fuzz/findings"
for target in $targets; do
    seeds="$(seeds_of "$target")"
    corpus="$build/fuzz/corpus/$target"
    mkdir -p "$corpus"
    if [ -d "$seeds" ]; then cp -n "$seeds"/* "$corpus"/; else cp -n "$seeds" "$corpus"/; fi
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 \
        -artifact_prefix="$build/fuzz/findings/$target-" "$corpus"
done
