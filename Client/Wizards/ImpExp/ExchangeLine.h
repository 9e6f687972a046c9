#pragma once

#include <QString>
#include <QStringView>

namespace ImpExp {

// An ingredient line of our own exchange text, as the exchange writer writes it: quantity in
// columns 1-8, unit in 10-21, then the ingredient's name, " -- " and its preparation, " // "
// and its notes (line breaks written "\n", a backslash "\\"); a line of text starts with "* ".
// Read by exact names, so that a recipe written and read again keeps its lines. A line
// written before text lines were marked names an ingredient when one has its name or when it
// has a quantity or unit, else it is a line of text.
class ExchangeLine
{
public:
    enum class Read { NotOurs, Added, Refused };

    // Adds the line to the recipe being read; NotOurs for a line of another shape, which the
    // general rules then read.
    static Read add(const QString& line);

    // The line as the writer writes it.
    static QString written(bool text, const QString& quantity, const QString& unit,
                           const QString& name, const QString& preparation, const QString& notes);
    // A text of several lines on one line, and back.
    static QString escaped(const QString& text);
    static QString unescaped(QStringView text);

    static constexpr qsizetype UnitStart = 9;
    static constexpr qsizetype UnitWidth = 12;
    static constexpr qsizetype NameStart = 22;
};

} // namespace ImpExp
