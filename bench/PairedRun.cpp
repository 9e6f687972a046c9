/*
 * Measures the same work done by two sides, the layer and raw SQLite, in time or in memory, and
 * prints the medians with a verdict on the goal. A paired run warms both sides up, then measures
 * them in pairs of alternating order; each measurement yields one figure and the ids the work
 * produced, and differing ids end the process. The collected figures become one line for reading
 * and one separated by tabs. A layer without a raw counterpart takes the same path with no
 * comparison.
 */
#include "PairedRun.h"

#include "GoalCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <utility>

namespace Bench {

namespace {

struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;
};

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 1, 2, 4, 9 has
// the median 3. No values give zeros.
Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    Spread spread;
    if (values.empty())
        return spread;
    const size_t middle = values.size() / 2;
    spread.median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    spread.min = values.front();
    spread.max = values.back();
    return spread;
}

// 9.876 prints as 9.88, 42.36 as 42.4 and 123.4 as 123. The magnitude decides, so a negative
// memory difference gets the same precision as a positive one.
std::string number(double value)
{
    char text[32];
    const double magnitude = value < 0 ? -value : value;
    std::snprintf(text, sizeof text, magnitude < 10 ? "%.2f" : (magnitude < 100 ? "%.1f" : "%.0f"),
                  value);
    return text;
}

// Kibibytes of one line of /proc/self/status ("VmRSS:", "VmHWM:").
long statusKibibytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // atol skips the blanks after the key and stops at the unit, so "VmHWM:   61440 kB" gives
        // 61440.
        if (line.compare(0, key.size(), key) == 0)
            return std::atol(line.c_str() + key.size());
    }
    return 0;
}

// Lets the kernel forget the peak so far, so that VmHWM is the peak of what follows.
void resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // The write is buffered, so a refusal by the kernel shows in the stream only after the flush.
    clear.flush();
    if (!clear)
        fail("cannot reset the peak resident size (/proc/self/clear_refs)");
}

// A negative count means none was taken: 12 and 1 give "12 (raw 1)", 12 and -1 give "12".
std::string statementsText(int layer, int raw)
{
    if (layer < 0)
        return "—";
    return std::to_string(layer) + (raw >= 0 ? " (raw " + std::to_string(raw) + ")" : "");
}

} // namespace

// Does not return. _Exit runs no destructors and need not flush streams, so the results printed so
// far are flushed first.
void fail(const std::string& message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "BENCHMARK FAILED: %s\n", message.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

PairedRun::PairedRun(Line line) : m_line(std::move(line)) {}

double PairedRun::measure(const Side& side, Ids& ids) const
{
    if (side.prepare)
        side.prepare();
    double value = 0;
    if (m_line.measure == Line::Measure::PeakMemory) {
        // Memory freed before is given back first, or the work would reuse it unseen.
        malloc_trim(0);
        resetPeak();
        const long start = statusKibibytes("VmRSS:");
        ids = side.work();
        // Growth over the size at the start, in MB: from 51200 to a peak of 61440 KiB is 10240 /
        // 1024 = 10.
        value = (statusKibibytes("VmHWM:") - start) / 1024.0;
    } else {
        const auto start = std::chrono::steady_clock::now();
        ids = side.work();
        value = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    }
    // A figure supplied by the side replaces the measured one, and readBack replaces the ids after
    // the measurement has ended. finish comes last, so readBack can still use what it releases.
    if (side.reported)
        value = side.reported();
    if (side.readBack)
        ids = side.readBack();
    if (side.finish)
        side.finish();
    return value;
}

void PairedRun::requireSame(const Ids& layer, const Ids& raw, const std::string& when) const
{
    if (layer == raw)
        return;
    std::string message = m_line.work + " (" + m_line.size + "), " + when +
                          ": the layer and raw SQLite produced different ids (" +
                          std::to_string(layer.size()) + " against " + std::to_string(raw.size()) +
                          ")";
    const size_t common = std::min(layer.size(), raw.size());
    for (size_t i = 0; i < common; ++i) {
        if (layer[i] != raw[i]) {
            message += "; first difference at " + std::to_string(i) + ": " +
                       std::to_string(layer[i]) + " against " + std::to_string(raw[i]);
            break;
        }
    }
    fail(message);
}

void PairedRun::run(const Side& layer, const Side& raw)
{
    Ids layerIds;
    Ids rawIds;
    // The warm-up figure stays out of the results and only decides whether a slow line gets a
    // single pair.
    const double warmUp = measure(layer, layerIds);
    measure(raw, rawIds);
    requireSame(layerIds, rawIds, "warm-up");
    if (layerIds.empty())
        fail(m_line.work + " (" + m_line.size + "): the work produced no ids");
    int pairs = m_line.pairs;
    if (m_line.onePairAboveSeconds > 0 && warmUp > m_line.onePairAboveSeconds * 1000.0) {
        pairs = 1;
        m_line.note += std::string(m_line.note.empty() ? "" : "; ") +
                       "1 pair only: a run takes over " +
                       std::to_string(m_line.onePairAboveSeconds) + " s";
    }
    std::vector<double> layerValues;
    std::vector<double> rawValues;
    for (int pair = 0; pair < pairs; ++pair) {
        // The side that runs second may profit from caches the first has filled, so the order
        // swaps: layer raw, raw layer, layer raw for three pairs.
        const bool layerFirst = pair % 2 == 0;
        double layerValue = 0;
        double rawValue = 0;
        if (layerFirst)
            layerValue = measure(layer, layerIds);
        rawValue = measure(raw, rawIds);
        if (!layerFirst)
            layerValue = measure(layer, layerIds);
        requireSame(layerIds, rawIds, "pair " + std::to_string(pair + 1));
        layerValues.push_back(layerValue);
        rawValues.push_back(rawValue);
    }
    print(layerValues, rawValues);
}

void PairedRun::runAlone(const Side& layer)
{
    Ids ids;
    measure(layer, ids);
    std::vector<double> values;
    for (int run = 0; run < m_line.pairs; ++run)
        values.push_back(measure(layer, ids));
    print(values, {});
}

void PairedRun::print(const std::vector<double>& layer, const std::vector<double>& raw) const
{
    const bool memory = m_line.measure != Line::Measure::Time;
    const std::string unit = memory ? " MB" : " ms";
    const Spread layerSpread = spreadOf(layer);
    const auto side = [&unit](const Spread& spread) {
        return number(spread.median) + unit + " (" + number(spread.min) + "–" + number(spread.max) +
               ")";
    };
    std::string rawText = "—";
    std::string rawMedian = "—";
    std::string ratioText = "—";
    double ratioMedian = 0;
    if (!raw.empty()) {
        const Spread rawSpread = spreadOf(raw);
        rawText = side(rawSpread);
        rawMedian = number(rawSpread.median) + unit;
        // Memory is compared as what the layer takes over raw, time as a ratio.
        std::vector<double> compared;
        // Compares within each pair before taking the median: layer times 10, 20, 30 against raw
        // 10, 5, 10 give 1, 4, 3 and so 3, where dividing the medians would give 2. A raw time of
        // 0 counts as ratio 0 to avoid dividing by it.
        for (size_t i = 0; i < layer.size(); ++i)
            compared.push_back(memory ? layer[i] - raw[i] : (raw[i] > 0 ? layer[i] / raw[i] : 0.0));
        const Spread ratio = spreadOf(compared);
        ratioMedian = ratio.median;
        ratioText = memory ? (ratio.median < 0 ? "" : "+") + number(ratio.median) + " MB (" +
                                 number(ratio.min) + "–" + number(ratio.max) + ")"
                           : number(ratio.median) + "× (" + number(ratio.min) + "–" +
                                 number(ratio.max) + ")";
    }
    const std::string statements = statementsText(m_line.statements, m_line.rawStatements);
    GoalCheck::Figures figures;
    figures.ours = layerSpread.median;
    figures.hasRaw = !raw.empty();
    // For memory this carries the difference in MB. Without a raw side it stays 0, which hasRaw
    // tells apart from a real 0.
    figures.ratio = ratioMedian;
    figures.statements = m_line.statements;
    figures.memory = memory;
    const std::string met = GoalCheck::met(m_line.goal, figures);
    std::printf("%-58s %9s | layer %-26s | raw %-24s | %s %-22s | statements %s | goal %s (%s)"
                "%s%s\n",
                m_line.work.c_str(), m_line.size.c_str(), side(layerSpread).c_str(),
                rawText.c_str(), memory ? "over raw" : "ratio", ratioText.c_str(),
                statements.c_str(), m_line.goal.c_str(), met.c_str(),
                m_line.note.empty() ? "" : " | ", m_line.note.c_str());
    // Nine fields follow the tag, separated by tabs, so the work, goal and note texts must not
    // contain one.
    std::printf("@bench\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", m_line.work.c_str(),
                m_line.size.c_str(), (number(layerSpread.median) + unit).c_str(), rawMedian.c_str(),
                ratioText.c_str(), statements.c_str(), m_line.goal.c_str(), met.c_str(),
                m_line.note.c_str());
    std::fflush(stdout);
}

} // namespace Bench
