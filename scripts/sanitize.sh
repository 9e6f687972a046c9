#!/usr/bin/env bash
# Builds Pantrio with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-sanitize (apart
# from ./build) and runs every test there. Exits non-zero when a test fails or a sanitizer reports
# anything, also from a program a test or the build started. Heavy: run it by hand, CI does not.
set -euo pipefail
cd "$(dirname "$0")/.."
tree="$PWD"
build="$tree/build-sanitize"
# The same cache settings as scripts/build.sh: ccache and the precompiled headers serve this
# folder as they serve ./build.
export CCACHE_BASEDIR="$tree"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

sanitizers="-fsanitize=address,undefined"
# Every finding stops the process; only the checks that scripts/sanitize-undefined.supp names for
# code inside Qt are recoverable, so that their suppressions can take effect.
flags="$sanitizers -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
flags="$flags -fsanitize-recover=nonnull-attribute"
# Line tables are all the reports' stack traces need; with light optimisation they keep the
# instrumented build affordable.
optimised="-O1 -g1 -DNDEBUG"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="$optimised" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimised" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" \
    -DCMAKE_MODULE_LINKER_FLAGS="$sanitizers" >/dev/null

# Address and leak reports go to files of their own, so that none is lost in the output of a
# child process whose exit nobody checks. Undefined-behaviour reports stop the process (the
# runtime does not write them to files) and are found in the tests' full output.
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="suppressions=$tree/scripts/sanitize-address.supp:log_path=$reports/asan:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$tree/scripts/sanitize-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$tree/scripts/sanitize-undefined.supp"
test_output="$build/Testing/Temporary/LastTest.log"
rm -f "$test_output"

status=0
# The build runs our own programs too (the database makers): their findings count.
cmake --build "$build" -- -j6 -l 12 || status=$?
if [[ $status -eq 0 ]]; then
    (cd "$build" && ctest -j6 --test-load 12 --output-on-failure) || status=$?
fi
found=0
for report in "$reports"/*; do
    [[ -e "$report" ]] || continue
    echo "==== $report"
    cat "$report"
    found=1
done
if [[ -f "$test_output" ]] && grep -n "runtime error:" "$test_output"; then
    found=1
fi
if [[ $found -ne 0 ]]; then
    echo "sanitize: the sanitizers reported findings (above)" >&2
    status=1
fi
exit "$status"
