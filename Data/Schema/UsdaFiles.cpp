/*
 * Turns the lines of a data file into lists of text fields and hands them to a callback one line
 * at a time, so a large file is never held in memory whole.
 */
#include "UsdaFiles.h"

#include <QFile>
#include <cstdio>

namespace UsdaFiles {

void report(const QString& source, const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(source), qPrintable(message));
}

QStringList fieldsOf(const QByteArray& line)
{
    QStringList fields = QString::fromLatin1(line.trimmed()).split(QLatin1Char('^'));
    for (QString& field : fields) {
        // The size test keeps a lone "~" as it is, while "~~" becomes an empty text:
        // "~01001~^~~^4.27" gives "01001", "" and "4.27".
        if (field.size() >= 2 && field.startsWith(QLatin1Char('~')) &&
            field.endsWith(QLatin1Char('~')))
            field = field.mid(1, field.size() - 2);
    }
    return fields;
}

bool readLines(const QString& path, int fieldCount,
               const std::function<bool(const QStringList&)>& row)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(path, QStringLiteral("cannot be read"));
        return false;
    }
    int number = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        ++number;
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = fieldsOf(line);
        // Extra fields are accepted, so callers may index only below `fieldCount`. Blank lines
        // count in the reported number.
        if (fields.size() < fieldCount) {
            report(path, QStringLiteral("line %1 has %2 fields").arg(number).arg(fields.size()));
            return false;
        }
        if (!row(fields))
            return false;
    }
    return true;
}

} // namespace UsdaFiles
