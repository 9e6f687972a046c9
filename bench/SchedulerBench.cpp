// The recurrence engine on an owner's row: a year of daily, weekly and monthly occurrences
// computed from the pattern, and the same series written as calendar entries by the owner's
// save (one transaction per save). Prints the time of each and the occurrences per second.
#include "BenchSession.h"
#include "Fields.h"
#include "Ingredient.h"
#include "OccurrenceDates.h"
#include "Scheduler.h"
#include "ShoppingList.h"
#include "ShoppingListIngredients.h"
#include "twEnums.h"

#include <memory>

namespace {

const QDate kYearStart(2024, 1, 1);

using BenchSession::setup;

// A year of each kind: every day, every Monday, the first of every month.
enum Series { Daily, Weekly, Monthly };

int occurrencesOf(Series series)
{
    switch (series) {
    case Daily:
        return 366;
    case Weekly:
        return 53;
    case Monthly:
        return 12;
    }
    return 0;
}

// A stored ingredient for the owners' one line: a list without lines is not saved.
TW3Lib::Ingredient* lineIngredient()
{
    static const std::unique_ptr<TW3Lib::Ingredient> ingredient = [] {
        std::unique_ptr<TW3Lib::Ingredient> made(qobject_cast<TW3Lib::Ingredient*>(
            setup().application->CreateItem(TW3Lib::twItemType::Ingredient)));
        made->setName(QStringLiteral("Bench oats"));
        made->Save();
        return made;
    }();
    return ingredient.get();
}

std::unique_ptr<TW3Lib::ShoppingList> ownerWith(Series series)
{
    auto owner = std::unique_ptr<TW3Lib::ShoppingList>(qobject_cast<TW3Lib::ShoppingList*>(
        setup().application->CreateItem(TW3Lib::twItemType::ShoppingList)));
    owner->setName(QStringLiteral("Bench list"));
    owner->Ingredients()->Add(lineIngredient(), 1, 1, 125);
    TW3Lib::Scheduler* scheduler = owner->Scheduler();
    scheduler->setInterval(1);
    scheduler->setPatternStartDate(kYearStart);
    switch (series) {
    case Daily:
        scheduler->setRecurrenceType(TW3Lib::twRecursDaily);
        break;
    case Weekly:
        scheduler->setRecurrenceType(TW3Lib::twRecursWeekly);
        scheduler->setDayofWeekMask(TW3Lib::twMonday);
        break;
    case Monthly:
        scheduler->setRecurrenceType(TW3Lib::twRecursMonthly);
        scheduler->setDayOfMonth(1);
        break;
    }
    scheduler->setOccurrences(occurrencesOf(series));
    return owner;
}

void report(benchmark::State& state, Series series)
{
    state.SetItemsProcessed(state.iterations() * occurrencesOf(series));
    state.counters["occurrences"] = occurrencesOf(series);
}

void Compute(benchmark::State& state)
{
    const auto series = static_cast<Series>(state.range(0));
    auto owner = ownerWith(series);
    TW3Lib::Scheduler* scheduler = owner->Scheduler();
    for (auto _ : state) {
        scheduler->CreateOccurrences();
        if (scheduler->OccurrenceList().size() != occurrencesOf(series))
            state.SkipWithError("the series has not the expected length");
    }
    report(state, series);
}

void SaveAsEntries(benchmark::State& state)
{
    const auto series = static_cast<Series>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto owner = ownerWith(series);
        state.ResumeTiming();
        if (owner->Save() != TW3Lib::twRecordSuccess) {
            // No timing call may follow a skip.
            state.SkipWithError("the owner's save failed");
            break;
        }
    }
    report(state, series);
}

void names(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("daily0_weekly1_monthly2")->Arg(Daily)->Arg(Weekly)->Arg(Monthly);
}

BENCHMARK(Compute)->Apply(names)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveAsEntries)->Apply(names)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return BenchSession::run(argc, argv);
}
