/*
 * Prepares values for statement text and puts them into its numbered places; fill does no quoting
 * itself, so text values go through quoted first.
 */
#include "basStatements.h"

#include <QRegularExpression>

namespace Panels::basStatements {

QString quoted(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return doubled;
}

QString idList(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*\\d+(\\s*,\\s*\\d+)*\\s*$"));
    // The pattern covers the whole text, so one bad part rejects everything: "12,,7" gives an
    // empty result.
    if (!pattern.match(text).hasMatch())
        return QString();
    QStringList ids;
    for (const QString& id : text.split(QLatin1Char(',')))
        ids << id.trimmed();
    return ids.join(QLatin1Char(','));
}

QString fill(const QString& statement, const QStringList& values)
{
    QString filled;
    filled.reserve(statement.size());
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar next = i + 1 < statement.size() ? statement.at(i + 1) : QChar();
        const int number = next.digitValue();
        // A place has one digit, so "%12" is the first value followed by "2". Numbers without a
        // value stay as written.
        if (statement.at(i) == QLatin1Char('%') && number >= 1 && number <= values.size()) {
            filled += values.at(number - 1);
            ++i;
        } else {
            filled += statement.at(i);
        }
    }
    return filled;
}

} // namespace Panels::basStatements
