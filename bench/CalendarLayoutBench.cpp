// The calendar views' layout of a busy week: 200 overlapping entries ordered
// into the half-hour slot lists of seven day columns and given their columns
// and boxes; the same week in a day view, one group a day beside a second
// time-zone ruler, filed, laid out and drawn whole; and a week view with the
// same 200 entries in its cells laid out and drawn off screen. Each must stay
// under 20 ms.
#include "DayGroup.h"
#include "DayGroups.h"
#include "DayItem.h"
#include "DayItems.h"
#include "DayView.h"
#include "TimeZoneTypes.h"
#include "TimeZones.h"
#include "WeekView.h"
#include "pcMetrics.h"

#include <QApplication>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kEntries = 200;
constexpr int kSlots = 48;
const QDate kMonday(2026, 3, 9);

// The n-th entry of the week: spread over the days and the day's hours, lasting
// 30 minutes to three hours, so that many overlap.
std::pair<QDateTime, QDateTime> timesOf(int n)
{
    const QDate day = kMonday.addDays(n % 7);
    const QTime start(7 + (n * 5) % 12, (n % 4) * 15);
    const QDateTime begins(day, start);
    return {begins, begins.addSecs(1800 * (1 + n % 6))};
}

// One day column as the day view keeps it: its time-ordered entries and their
// slot lists.
struct DayColumn
{
    DayItems items;
    std::array<std::unique_ptr<DayItems>, kSlots> slotLists;

    explicit DayColumn(const std::shared_ptr<pcMetrics>& metrics)
    {
        items.setTimeOrdered(true);
        items.setMetrics(metrics);
        for (int slot = 0; slot < kSlots; ++slot) {
            slotLists[size_t(slot)] = std::make_unique<DayItems>();
            slotLists[size_t(slot)]->setSlotIndex(qint16(slot));
        }
    }
    void file(DayItem* item)
    {
        slotLists[size_t(item->StartSlot())]->InsertByTime(item);
        for (int slot = item->StartSlot() + 1; slot <= item->EndSlot(); ++slot)
            slotLists[size_t(slot)]->AddExisting(item);
    }
};

void OrderAndArrange(benchmark::State& state)
{
    const auto metrics = std::make_shared<pcMetrics>();
    metrics->GetMetrics();
    int overlapping = 0;
    for (auto _ : state) {
        std::array<std::unique_ptr<DayColumn>, 7> days;
        for (auto& day : days)
            day = std::make_unique<DayColumn>(metrics);
        for (int n = 0; n < kEntries; ++n) {
            const auto [start, end] = timesOf(n);
            DayColumn& day = *days[size_t(n % 7)];
            day.file(day.items.Add(QStringLiteral("Entry %1").arg(n), QString(), -1, start, end));
        }
        // The column arrangement of every slot, as the day grid runs it before drawing.
        overlapping = 0;
        for (auto& day : days) {
            for (auto& list : day->slotLists) {
                list->ResetLayout(false);
                list->ArrangeColumns();
                overlapping = qMax(overlapping, int(list->Count()));
            }
        }
    }
    state.counters["entries"] = kEntries;
    state.counters["most_in_a_slot"] = overlapping;
}

// The day view as a host shows a week: seven groups, the entries added to them
// (which files them into their slots), then the whole day laid out and drawn.
void DayViewWeekLayout(benchmark::State& state)
{
    DayView view;
    view.resize(1000, 700);
    view.setShowGroupTitle(true);
    view.setValue(QDateTime(kMonday, QTime(9, 0)));
    view.timeZones()->Add(view.timeZoneTypes()->Item(QStringLiteral("America/New_York")),
                          QStringLiteral("NY"), true);
    view.show();
    int drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        view.setRedraw(false);
        view.Groups()->Clear();
        for (int day = 0; day < 7; ++day)
            view.Groups()->Add(kMonday.addDays(day).toString(QStringLiteral("ddd d")));
        for (int n = 0; n < kEntries; ++n) {
            const auto [start, end] = timesOf(n);
            view.Groups()->Item(n % 7 + 1)->Items()->Add(QStringLiteral("Entry %1").arg(n),
                                                         QString(), -1, start, end);
        }
        state.ResumeTiming();
        view.setRedraw(true);
        const QPixmap picture = view.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
        drawn = 0;
        for (int day = 1; day <= 7; ++day) {
            for (DayItem* item : view.Groups()->Item(day)->Items()->NewEnum())
                drawn += item->InnerRect().bottom > item->InnerRect().top ? 1 : 0;
        }
    }
    state.counters["entries"] = kEntries;
    state.counters["drawn"] = drawn;
}

void WeekViewLayout(benchmark::State& state)
{
    WeekView view;
    view.resize(900, 700);
    view.show();
    view.setValue(QDateTime(kMonday, QTime(9, 0)));
    for (auto _ : state) {
        state.PauseTiming();
        view.setRedraw(false);
        view.Clear();
        for (int n = 0; n < kEntries; ++n) {
            const auto [start, end] = timesOf(n);
            view.DateItems(n % 7 + 1)->Add(QStringLiteral("Entry %1").arg(n), QString(), -1, start,
                                           end);
        }
        state.ResumeTiming();
        // Lays out the seven cells and gives every entry its line and box as it draws them.
        view.resize(view.width() % 2 == 0 ? 901 : 900, 700);
        view.setRedraw(true);
    }
    state.counters["entries"] = kEntries;
}

BENCHMARK(OrderAndArrange)->Unit(benchmark::kMillisecond);
BENCHMARK(DayViewWeekLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(WeekViewLayout)->Unit(benchmark::kMillisecond);

} // namespace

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
