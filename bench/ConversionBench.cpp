// Units on the shipped factors: 100,000 stored quantities brought into the user's measure
// system (as rows convert on load), and 100,000 factor lookups. Prints the time of each and
// the quantities per second.
#include "BenchSession.h"
#include "Conversion.h"
#include "Options.h"
#include "twEnums.h"

#include <memory>
#include <vector>

namespace {

constexpr int kQuantities = 100000;

using BenchSession::setup;

// The convertible shipped units of the three systems: US, imperial and metric.
const qint32 kUnits[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 30, 31, 32, 33,
                         34, 35, 36, 37, 38, 52, 53, 54, 55, 70, 71, 72};

std::vector<std::unique_ptr<TW3Lib::Conversion>> loadUnits()
{
    std::vector<std::unique_ptr<TW3Lib::Conversion>> units;
    for (qint32 id : kUnits) {
        units.emplace_back(qobject_cast<TW3Lib::Conversion*>(
            setup().application->GetItem(TW3Lib::twItemType::Conversion, id)));
    }
    return units;
}

// Each iteration converts 100,000 quantities ("1 1/2", "2", "0.75", …) into the measure
// system of the argument (1 metric, 2 imperial, 3 US).
void ConvertToDefault(benchmark::State& state)
{
    setup().application->Options()->setMeasureSystem(int(state.range(0)));
    setup().application->Options()->setQuantitySystem(2);
    const auto units = loadUnits();
    const QVariant quantities[] = {QStringLiteral("1 1/2"), QStringLiteral("2"),
                                   QStringLiteral("0.75"), 3};
    for (auto _ : state) {
        for (int i = 0; i < kQuantities; ++i) {
            TW3Lib::Conversion& unit = *units[size_t(i) % units.size()];
            QVariant quantity = quantities[i % 4];
            qint32 unitId = unit.ID();
            unit.ConvertToDefault(quantity, unitId, false);
            benchmark::DoNotOptimize(quantity);
        }
    }
    state.SetItemsProcessed(state.iterations() * kQuantities);
}

void GetFactor(benchmark::State& state)
{
    const auto units = loadUnits();
    const size_t count = units.size();
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < kQuantities; ++i)
            sum += units[0]->GetFactor(kUnits[size_t(i) % count], kUnits[size_t(i / 7) % count]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kQuantities);
}

BENCHMARK(ConvertToDefault)
    ->ArgName("system")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GetFactor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchSession::run(argc, argv);
}
