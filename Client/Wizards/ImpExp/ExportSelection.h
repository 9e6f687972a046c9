#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace ImpExp {

// An item an exporter writes: its id and name.
struct ExportItem
{
    qint64 id;
    QString name;
};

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
    // The items of `table` the shared selection gives, or the one item `id` when it is not 0;
    // deleted recipes, suppliers and wines never.
    static QList<ExportItem> items(const QString& table, qint64 id = 0);

    // The one record `id` when it is not 0, otherwise what the shared selection gives.
    static ExportSelection ofRecord(qint64 id, const QString& idColumn, const QString& dateColumn);
    // The id and name of each row of a list statement, with the selection joined by " AND ";
    // by id when the selection orders nothing.
    static QList<ExportItem> listed(const QString& statement, const QVariantList& values,
                                    const ExportSelection& selection);
    // The meal plans by their calendar days, one row per day not deleted: a plan without a
    // day is never listed, and a date range selects by the days.
    static constexpr const char* MealPlanDays =
        "SELECT id, MealName AS name FROM search_mealplans WHERE \"mealplans.deleted_yn\" = 0 "
        "AND \"calendar.deleted_yn\" = 0";
};

} // namespace ImpExp
