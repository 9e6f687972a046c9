/*
 * Judges a goal text against measured figures and answers "yes", "no" or "—". The text is split at
 * semicolons and at commas followed by a space, and each piece goes through a table of regular
 * expressions that yields a bound and the figure it limits. One missed bound decides the answer at
 * once, while pieces that cannot be checked leave it unchanged.
 */
#include "GoalCheck.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace Bench {

namespace {

double numberOf(std::string text)
{
    // std::stod stops at a comma, so "1,000" would read as 1.
    std::erase(text, ',');
    return std::stod(text);
}

bool holds(const std::string& comparison, double value, double limit)
{
    return comparison == "<" ? value < limit : value <= limit;
}

} // namespace

int GoalCheck::clauseMet(const std::string& clause, const Figures& figures)
{
    // What a clause limits, by the words after its number; the first that matches decides.
    struct Limit
    {
        std::regex pattern;
        double scale;
        enum { Ours, Ratio, OverRaw, Statements } figure;
    };
    // "≤" and "×" take several bytes in UTF-8, so the signs are alternatives in a group; a bracket
    // class would match single bytes. Scale turns seconds into milliseconds: "< 0.5 s" gives a
    // bound of 500.
    static const Limit limits[] = {
        {std::regex("(<|≤)\\s*\\+([0-9.,]+)\\s*MB over raw"), 1, Limit::OverRaw},
        {std::regex("(<|≤|within)\\s*([0-9.,]+)\\s*×"), 1, Limit::Ratio},
        {std::regex("(<|≤)\\s*([0-9.,]+)\\s*statements"), 1, Limit::Statements},
        {std::regex("(<|≤)\\s*([0-9.,]+)\\s*ms\\b"), 1, Limit::Ours},
        {std::regex("(<|≤)\\s*([0-9.,]+)\\s*s\\b"), 1000, Limit::Ours},
        {std::regex("(<|≤)\\s*([0-9.,]+)\\s*MB\\b"), 1, Limit::Ours},
    };
    for (const Limit& limit : limits) {
        std::smatch found;
        if (!std::regex_search(clause, found, limit.pattern))
            continue;
        const std::string comparison = found[1] == "within" ? "≤" : found[1].str();
        const double bound = numberOf(found[2]) * limit.scale;
        const bool megabytes = clause.find("MB") != std::string::npos;
        switch (limit.figure) {
        case Limit::OverRaw:
            return figures.memory && figures.hasRaw ? holds(comparison, figures.ratio, bound) : -1;
        case Limit::Ratio:
            return !figures.memory && figures.hasRaw ? holds(comparison, figures.ratio, bound) : -1;
        case Limit::Statements:
            return figures.statements >= 0 ? holds(comparison, figures.statements, bound) : -1;
        case Limit::Ours:
            // A time bound on a memory line, or the reverse, counts as uncheckable.
            return megabytes == figures.memory ? holds(comparison, figures.ours, bound) : -1;
        }
    }
    return -1;
}

std::string GoalCheck::met(const std::string& goal, const Figures& figures)
{
    std::istringstream clauses(goal);
    std::string clause;
    bool checked = false;
    while (std::getline(clauses, clause, ';')) {
        // Clauses are parted by ", " (a comma inside a number has no space after it).
        for (size_t start = 0; start <= clause.size();) {
            // Without a further ", " the end is the clause's size, and the step of 2 then ends the
            // loop.
            const size_t end = std::min(clause.find(", ", start), clause.size());
            const int result = clauseMet(clause.substr(start, end - start), figures);
            if (result == 0)
                return "no";
            checked = checked || result == 1;
            start = end + 2;
        }
    }
    // With ours at 12 and no raw side, "< 20 ms, ≤ 2× raw" still gives "yes".
    return checked ? "yes" : "—";
}

} // namespace Bench
