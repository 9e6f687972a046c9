// The cooking planner's day: 200 timed lines of one day in four recipe columns, filed into
// their half-hour slots, laid out and drawn whole, as the planner fills its day view. It must
// stay under 50 ms.
#include "DayGroup.h"
#include "DayGroups.h"
#include "DayItem.h"
#include "DayItems.h"
#include "DayView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 200;
constexpr int kColumns = 4;
const QDate kDay(2026, 3, 14);

void PlannerDay(benchmark::State& state)
{
    DayView view;
    view.resize(700, 600);
    view.setShowGroupTitle(true);
    view.setValue(QDateTime(kDay, QTime(12, 30)));
    view.show();
    for (auto _ : state) {
        state.PauseTiming();
        view.setRedraw(false);
        view.Clear();
        state.ResumeTiming();
        for (int column = 0; column < kColumns; ++column)
            view.Groups()->Add(QStringLiteral("Recipe %1").arg(column), QString(),
                               QStringLiteral("R%1").arg(column + 1));
        for (int n = 0; n < kEntries; ++n) {
            const QDateTime start(kDay, QTime(6 + n % 14, (n % 4) * 15));
            view.Groups()
                ->Item(n % kColumns + 1)
                ->Items()
                ->Add(QStringLiteral("Step %1").arg(n), QString(), -1, start,
                      start.addSecs(60 * (20 + n % 40)), QStringLiteral("K%1").arg(n));
        }
        view.setRedraw(true);
        const QPixmap picture = view.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.counters["entries"] = kEntries;
}

} // namespace

BENCHMARK(PlannerDay)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
