#pragma once

#include <QString>

namespace ImpExp {

// Meal-Master files as the programs that write them write them, brought to the one shape the
// import rules read: every recipe under the standard header, each ingredient block ended by a
// blank line, two-column blocks in reading order (the left column, then the right), and the
// end mark on a line of its own after a blank line.
class MealMasterText
{
public:
    static QString normalised(const QString& text);
};

} // namespace ImpExp
