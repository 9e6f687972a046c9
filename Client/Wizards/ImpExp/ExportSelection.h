#pragma once

#include <QString>
#include <QVariant>

namespace ImpExp {

// The condition an exporter appends to its list query, built from the export's shared
// selection. Every value in it is a number or a date the routine formats itself: no text of the
// caller reaches the statement. The date range's ordering stands apart so that a caller can
// place it after its own conditions.
struct ExportSelection
{
    QString condition;
    QString orderBy;

    static ExportSelection fromState(const QString& idColumn, const QString& dateColumn);
    // "#mm/dd/yyyy#", or an invalid value when `value` is not a date.
    static QVariant sqlDateLiteral(const QVariant& value);
    // The leading whole number of a value ("12abc" gives 12), 0 when there is none.
    static qint64 leadingNumber(const QVariant& value);
};

} // namespace ImpExp
