#pragma once

#include <functional>
#include <string>
#include <vector>

// The form every line of the benchmark table takes: one warm-up of each side, then pairs of
// (layer, raw SQLite) runs in alternating order, so that neither side always finds the caches
// the other one warmed. Each side returns the ids it produced; when the two differ (in order
// too: sorts are compared as sorted) the program stops at once with a non-zero exit, since a
// ratio of two different pieces of work means nothing.
//
// Each line is printed for a reader, and once more as a tab-separated record starting with
// "@bench" that scripts/bench.sh gathers into one table: work, size, ours, raw, ratio,
// statements, goal, met (whether the medians meet the goal), note.
namespace Bench {

using Ids = std::vector<long long>;

struct Side
{
    std::function<void()> prepare; // untimed, before every run: a fresh copy of a file, …
    std::function<Ids()> work;     // timed
    std::function<void()> finish;  // untimed, after every run
    // A work that measures itself (another process) gives its figure here instead.
    std::function<double()> reported;
    // Untimed, after the work: the ids to compare when a user reads the work's result elsewhere
    // (a record made is read back as it is opened); the work's own ids when none.
    std::function<Ids()> readBack;
};

struct Line
{
    enum class Measure {
        Time,        // milliseconds of the work
        PeakMemory,  // megabytes the resident set grew to during the work, over its start
        ProcessPeak, // megabytes of a whole process's peak resident set, as `reported` gives it
    };
    std::string work;
    std::string size;
    std::string goal;
    std::string note;
    Measure measure = Measure::Time;
    // The statements one run of the work starts on each side; -1 when not counted.
    int statements = -1;
    int rawStatements = -1;
    int pairs = 5;
    // A work that takes longer than this in its warm-up runs one pair only (0: never).
    int onePairAboveSeconds = 0;
};

class PairedRun
{
public:
    explicit PairedRun(Line line);

    void run(const Side& layer, const Side& raw);
    // A line without a raw side (start-up): one warm-up, then `pairs` runs.
    void runAlone(const Side& layer);
    // A line without a raw side whose runs were measured elsewhere (several lines of one run).
    void report(const std::vector<double>& values) const { print(values, {}); }
    // Shown after the figures; may be set before run().
    void setNote(const std::string& note) { m_line.note = note; }
    // The statement counts of one run of each side (-1: not counted); may be set before run().
    void setStatements(int layer, int raw = -1)
    {
        m_line.statements = layer;
        m_line.rawStatements = raw;
    }

private:
    double measure(const Side& side, Ids& ids) const;
    void requireSame(const Ids& layer, const Ids& raw, const std::string& when) const;
    void print(const std::vector<double>& layer, const std::vector<double>& raw) const;

    Line m_line;
};

// Keeps the compiler from dropping reads whose results are not used otherwise.
inline void keep(const void* value)
{
    asm volatile("" : : "r"(value) : "memory");
}

// Stops the program with a message and a non-zero exit, without running any destructor (a
// failed benchmark may hold the database layer in any state).
[[noreturn]] void fail(const std::string& message);

} // namespace Bench
