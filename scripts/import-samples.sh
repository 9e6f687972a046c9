#!/usr/bin/env bash
# Imports each recipe file that other programs wrote (../shared/import-samples, or the folder
# named by IMPORT_SAMPLES) into a fresh copy of the shipped databases with pantrio-import-check,
# and prints one row per file: the recipes an independent reading of the file finds
# (scripts/import_samples_reference.py), those kept, and how many have equal titles, servings
# and ingredient lines; then how many files came through whole.
#
# Usage: scripts/import-samples.sh [-v | -l]   (-v: the first mismatches of each file, and the
# kinds of mismatch per format; -l: instead of the table, the share of the Meal-Master files'
# ingredient lines that link to an ingredient of the shipped catalogue, per file and in total,
# and the names of the lines that link to none). Builds into ./build, or the folder named by
# BUILD_DIR.
# A measuring tool: exits 0 whatever the table says, non-zero when the tool cannot be built or
# fails on a file.
set -euo pipefail
cd "$(dirname "$0")/.."
verbose=()
linked=false
if [[ ${1:-} == -v ]]; then
    verbose=(-v)
elif [[ ${1:-} == -l ]]; then
    linked=true
elif [[ $# -gt 0 ]]; then
    echo "usage: $0 [-v | -l]" >&2
    exit 2
fi
build=${BUILD_DIR:-build}
samples=${IMPORT_SAMPLES:-../shared/import-samples}
[[ -d $samples ]] || { echo "no sample folder $samples" >&2; exit 1; }

export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
work=$(mktemp -d "${TMPDIR:-/tmp}/pantrio-import-samples.XXXXXX")
trap 'rm -rf "$work"' EXIT
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build" --target pantrio-import-check; } >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" >&2
    echo "pantrio-import-check could not be built (log above)" >&2
    exit 1
fi
tool="$build/bench/pantrio-import-check"

if $linked; then
    shopt -s nullglob
    mealmaster=("$samples"/mealmaster/*.mmf "$samples"/mealmaster/krecipes-mmftest.tx[t])
    [[ ${#mealmaster[@]} -gt 0 ]] || { echo "no Meal-Master files in $samples" >&2; exit 1; }
    if ! "$tool" --linked mealmaster "${mealmaster[@]}" 2>"$work/linked.err"; then
        tail -n 20 "$work/linked.err" >&2
        echo "pantrio-import-check failed on the Meal-Master files" >&2
        exit 1
    fi
    exit 0
fi

# format and file, one pair a line, in a stable order.
files() {
    local file
    for file in "$samples"/mealmaster/*.mmf "$samples"/mealmaster/krecipes-mmftest.txt; do
        printf 'mealmaster\t%s\n' "$file"
    done
    for file in "$samples"/mastercook/*.mxp "$samples"/mastercook/krecipes-mxptest.txt; do
        printf 'mastercook-text\t%s\n' "$file"
    done
    for file in "$samples"/mastercook/*.mx2 "$samples"/mastercook/krecipes-mx2test.txt; do
        printf 'mastercook-xml\t%s\n' "$file"
    done
    printf 'nowyourecooking\t%s\n' "$samples/other/krecipes-nyctest.txt"
}

count=0
while IFS=$'\t' read -r format file; do
    [[ -f $file ]] || continue
    count=$((count + 1))
    result="$work/$count.json"
    if ! "$tool" "$format" "$file" >"$result" 2>"$work/$count.err"; then
        tail -n 20 "$work/$count.err" >&2
        echo "pantrio-import-check failed on $file ($format)" >&2
        exit 1
    fi
    printf '%s\t%s\t%s\n' "$format" "$file" "$result" >>"$work/list.tsv"
done < <(files)
[[ $count -gt 0 ]] || { echo "no sample files in $samples" >&2; exit 1; }

python3 scripts/import_samples_reference.py table "${verbose[@]}" "$work/list.tsv"
