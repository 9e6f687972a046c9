// The recurrence engine on an owner's row: a year of daily, weekly and monthly occurrences
// computed from the pattern, and the same series written as calendar entries by the owner's
// save (one transaction per save). Prints the time of each and the occurrences per second.
#include "Application.h"
#include "Fields.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "OccurrenceDates.h"
#include "Registry.h"
#include "Scheduler.h"
#include "ShoppingList.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

const QDate kYearStart(2024, 1, 1);

struct Setup
{
    QTemporaryDir folder;
    std::unique_ptr<TW3Lib::Application> application;
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

// An application with settings of its own, logged on to a copy of the shipped databases.
bool logon()
{
    Setup& state = setup();
    const QString shipped = QStringLiteral(PANTRIO_BUILD_PROGRAM_DIR) + QStringLiteral("/Data/");
    for (const char* name : {"Resource.box", "Standard.abz", "Common.abz"}) {
        if (!QFile::copy(shipped + QLatin1String(name), state.folder.filePath(QLatin1String(name))))
            return false;
    }
    qputenv("PANTRIO_REGISTRY", state.folder.filePath(QStringLiteral("registry")).toLocal8Bit());
    state.application = std::make_unique<TW3Lib::Application>();
    state.application->setTitle(QStringLiteral("Pantrio"));
    state.application->setVersion(QStringLiteral("4.0"));
    const QString key = QStringLiteral("Software\\") + TW3Lib::companyName() +
                        QStringLiteral("\\Pantrio\\4.0\\Database");
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("STD_PATH"),
                              state.folder.filePath(QStringLiteral("Standard.abz")));
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("CMN_PATH"),
                              state.folder.filePath(QStringLiteral("Common.abz")));
    state.application->setEdition(4);
    TW3Lib::Namespace* session =
        state.application->GetNamespace(state.folder.filePath(QStringLiteral("Resource.box")));
    return session && session->Logon();
}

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

std::unique_ptr<TW3Lib::ShoppingList> ownerWith(Series series)
{
    auto owner = std::unique_ptr<TW3Lib::ShoppingList>(qobject_cast<TW3Lib::ShoppingList*>(
        setup().application->CreateItem(TW3Lib::twItemType::ShoppingList)));
    owner->setName(QStringLiteral("Bench list"));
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
        if (owner->Save() != TW3Lib::twRecordSuccess)
            state.SkipWithError("the owner's save failed");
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
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("PANTRIO_PROGRAM_DIR"))
        qputenv("PANTRIO_PROGRAM_DIR", PANTRIO_BUILD_PROGRAM_DIR);
    if (qEnvironmentVariableIsEmpty("PANTRIO_COMPONENTS"))
        qputenv("PANTRIO_COMPONENTS", PANTRIO_BUILD_PROGRAM_DIR "/components.ini");
    if (!logon()) {
        std::fprintf(stderr, "Could not log on to a copy of the shipped databases.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup().application.reset();
    return 0;
}
