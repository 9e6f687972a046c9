#pragma once

#include <string>

namespace Bench {

// Whether the figures of a benchmark line meet the goal it names. Each clause of the goal text
// ("< 20 ms", "< 0.5 s", "≤ 2× raw", "≤ 4 statements", "≤ +15 MB over raw", "< 80 MB") is
// checked against what was measured; a clause it cannot read is left to the reader.
class GoalCheck
{
public:
    struct Figures
    {
        double ours = 0; // milliseconds, or megabytes for a memory line
        bool hasRaw = false;
        double ratio = 0;    // ours over raw, or megabytes over raw for a memory line
        int statements = -1; // -1: not counted
        bool memory = false;
    };

    // "yes", "no", or "—" when no clause of the goal could be checked.
    static std::string met(const std::string& goal, const Figures& figures);

private:
    // -1 when the clause names nothing checkable, else 0 or 1.
    static int clauseMet(const std::string& clause, const Figures& figures);
};

} // namespace Bench
