#!/usr/bin/env bash
# Builds Pantrio in release mode into ./build, makes the benchmark databases once in a
# temporary folder (removed at the end) and runs the benchmarks of the database layer, the
# searches, recipe loads and saves, the recipe list, shopping lists from a plan and their
# reconcile, nutrient figures, the supplier list, start-up and the calendar views, each layer figure paired with
# raw SQLite where SQLite does the same work, and the
# imports of a Meal-Master file of 10,000 recipes and of a MasterCook XML file of 1,000 recipes
# into a fresh database, and the recipe exports of 10,000 and 20,000 recipes.
# Each benchmark's own lines show as it runs; one table of all of them comes at the end.
# A benchmark whose two sides produce different ids stops the script with a failure.
set -euo pipefail
# The panel benchmarks paint without a display, as the tests do.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$(dirname "$0")/.."
# The whole tree, as scripts/build.sh builds it: the program loads its panels by name.
bash scripts/build.sh >/dev/null

started=$SECONDS
work=$(mktemp -d "${TMPDIR:-/tmp}/pantrio-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export PANTRIO_BENCH_FIXTURES="$work/fixtures"
build/bench/BenchFixtures "$PANTRIO_BENCH_FIXTURES"

output="$work/output.txt"
# One benchmark program: its lines for the reader as they come, its records kept for the table.
# A failing program fails the pipeline, and the script with it.
run() {
    "$@" | tee -a "$output" | { grep --line-buffered -v '^@bench' || true; }
}
run build/bench/KvADO3Bench
for recipes in 1000 10000 100000; do
    run build/bench/SearchBench "$recipes"
    run build/bench/RecipeLinesBench "$recipes"
    run build/bench/RecipeListBench "$recipes"
    rm -f "$PANTRIO_BENCH_FIXTURES"/library-*.box "$PANTRIO_BENCH_FIXTURES"/kvado-*.box \
        "$PANTRIO_BENCH_FIXTURES"/peak-*.box
done
# The week's list from a plan at three pantry sizes, and a reconcile of 200 lines at the same.
run build/bench/ShoppingListBench 1000 300 5000 50000
run build/bench/ReconcileBench 1000 300 5000 50000
# A cookbook of 1,000 recipes in 50 chapters opened, and the statements of its shopping list.
run build/bench/CookbookBench 1000
run build/bench/KeyedRowsBench 1000
# Contact files of 1,000 and 10,000 cards made members of a new distribution list.
run build/bench/ContactImportBench 1000
run build/bench/CabinetListBench
run build/bench/NutritionBench 1000
# The supplier list at 5,000 suppliers: a refresh and a sort within twice raw SQLite.
run build/bench/SupplierListBench
run build/bench/StartupBench
# The calendar views and the recurrence engine. The refreshes are table lines of their own; the
# Google Benchmark programs give the median of 5 repetitions after a warm-up, turned into table
# lines with the goal each program names.
run build/bench/CalendarRefreshBench
# The same calendars in the meal plan list, from its own search to the painted view.
# The calendar panel with a year of 5,000 reminders, from its own search to the painted view.
run build/bench/CalendarPanelBench 5000
run build/bench/MealPlanCalendarBench 10000
run build/bench/MealPlanCalendarBench 100000
calendar() {
    local goal=$1 note=$2
    shift 2
    # The console form: the CSV form wants the same counters in every benchmark of a program.
    "$@" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_min_warmup_time=0.2 --benchmark_color=false 2>/dev/null |
        awk -v goal="$goal" -v note="$note" -v program="$(basename "$1")" '
            $1 ~ /_median$/ {
                name = $1; sub(/_median$/, "", name)
                unit = $3
                ms = $2 / (unit == "us" ? 1000 : unit == "ns" ? 1000000 : unit == "s" ? 0.001 : 1)
                limit = goal; sub(/^< */, "", limit); sub(/ *ms$/, "", limit)
                met = goal == "—" ? "—" : (ms < limit + 0 ? "yes" : "no")
                line = sprintf("%s: %s\t—\t%.3g ms\t—\t—\t—\t%s\t%s\t%s", program, name, ms,
                               goal, met, note)
                print line; print "@bench\t" line
                fflush()
            }' | tee -a "$output" | { grep --line-buffered -v '^@bench' || true; }
}
calendar "< 50 ms" "no raw side; a pasted recipe of 200 lines captured whole" build/bench/CaptureParseBench
calendar "< 50 ms" "no raw side; a paint of 3,000 entries" build/bench/MonthViewBench
calendar "< 20 ms" "no raw side; 200 entries of a week" build/bench/CalendarLayoutBench
calendar "< 50 ms" "no raw side; 200 entries of a day in the cooking planner" build/bench/PlannerDayBench
calendar "—" "no raw side; a year of occurrences" build/bench/SchedulerBench
calendar "< 1000 ms" "no raw side; the first page of a 500-page report" build/bench/ReportPreviewBench --benchmark_filter=FirstPageShown
calendar "—" "no raw side; all 500 pages shown from the pages held" build/bench/ReportPreviewBench --benchmark_filter=EveryPageShown
run build/bench/ImportBench 10000
run build/bench/ImportBench --mastercook 1000
# The recipe exports (package, web pages, workbook) at two sizes: the work grows linearly when
# the 20,000 line takes at most 2.2 times the 10,000 one.
for recipes in 10000 20000; do
    run build/bench/ExportBench "$recipes"
done
# The same on the real recipes of other programs, when their files are at hand (numbered
# copies of the eight recipes of the three files of real recipes, beside raw SQLite writing the
# same rows): 20,000 recipes may take at most 2.2 times as long as 10,000.
samples=../shared/import-samples
if [ -d "$samples/mealmaster" ]; then
    for recipes in 10000 20000; do
        run build/bench/ImportBench --samples "$samples" "$recipes"
    done
    grep '^@bench' "$output" | grep 'Meal-Master samples' | awk -F'\t' '
        { split($4, ours, " ms"); seconds[++runs] = ours[1] / 1000 }
        END {
            ratio = seconds[2] / seconds[1]
            printf "import of the samples: 20,000 recipes took %.2f times as long as 10,000 (goal ≤ 2.2)\n", ratio
            exit ratio > 2.2
        }'
fi

echo
echo "Settings of both sides: $(grep -m1 -o 'settings: [^)]*' "$output" | cut -c11-)"
echo "Medians of 5 alternating (layer, raw) pairs after one warm-up, on $(nproc) cores;" \
    "full run $((SECONDS - started)) s."
echo
# One table, each work with its sizes together, in the order the works first came. "met" says
# whether the medians meet the goal ("—": the goal names nothing the figures can check); the
# note names what is not like for like.
awk -F'\t' '
    !($1 in seen) { seen[$1] = 1; order[++works] = $1 }
    { rows[$1] = rows[$1] sprintf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n",
                                  $1, $2, $3, $4, $5, $6, $7, $8, $9) }
    END {
        print "| work | size | ours | raw | ratio (min–max) | statements | goal | met | note |"
        print "|---|---|---|---|---|---|---|---|---|"
        for (i = 1; i <= works; ++i) printf "%s", rows[order[i]]
    }' <(grep '^@bench' "$output" | cut -f2-)
