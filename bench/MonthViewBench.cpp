// A month view holding 3,000 entries (about a hundred a day) painted whole, as every pointer
// move paints it. Prints the time of one paint; the target is under 50 ms (median of five
// runs after a warm-up paint).
#include "DayItems.h"
#include "MonthView.h"

#include <QApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 3000;

void fill(MonthView& view)
{
    view.setRedraw(false);
    view.setValue(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    for (int entry = 0; entry < kEntries; ++entry) {
        const QDateTime day(QDate(2026, 1, 1 + entry % 31), QTime(0, 0));
        view.DateItems(day)->Add(QStringLiteral("Plan %1").arg(entry), QString(), -1);
    }
    view.setDateBold(QDateTime(QDate(2026, 1, 15), QTime(0, 0)), true);
    view.setRedraw(true);
}

void PaintMonth(benchmark::State& state)
{
    MonthView view;
    view.resize(740, 540);
    view.setShowTitle(true);
    view.setArrows(MonthView::ArrowBoth);
    fill(view);
    view.grab(); // warm-up: fonts and glyphs cached, entry boxes laid out once
    for (auto _ : state) {
        const QPixmap picture = view.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.counters["entries"] = kEntries;
}

BENCHMARK(PaintMonth)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
