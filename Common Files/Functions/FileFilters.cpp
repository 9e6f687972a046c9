/*
 * Turns pairs of description and patterns into dialog name filters: "Databases", NUL, "*.box;
 * *.xob", NUL becomes "Databases (*.box *.xob)".
 */
#include "FileFilters.h"

namespace kvcmnfnc::FileFilters {

QStringList toNameFilters(const QString& windowsFilter)
{
    const QStringList parts = windowsFilter.split(QChar(0));
    QStringList filters;
    // The empty part after a closing NUL has no partner, so the loop stops before it.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        patterns.removeAll(QString());
        if (patterns.isEmpty())
            continue;
        // Without a description the patterns stand in: "*.box (*.box)".
        QString description = parts.at(i).trimmed();
        if (description.isEmpty())
            description = patterns.join(QLatin1Char(' '));
        filters.append(description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    }
    return filters;
}

} // namespace kvcmnfnc::FileFilters
