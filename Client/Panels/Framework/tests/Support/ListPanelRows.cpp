/*
 * Turns a results model into plain strings that tests compare.
 */
#include "ListPanelRows.h"

#include <ResultsModel.h>

namespace ListPanelRows {

QStringList values(const Panels::ResultsModel& model, const QString& field)
{
    QStringList found;
    for (int row = 0; row < model.rowCount(); ++row)
        found << model.valueAt(row, field).toString();
    return found;
}

QString shown(const Panels::ResultsModel& model, const QString& field, const QString& value,
              int column)
{
    // values() adds one entry per model row, so the index found is also the row number; -1 means
    // no match.
    const int row = values(model, field).indexOf(value);
    return row < 0 ? QStringLiteral("<no row>") : model.index(row, column).data().toString();
}

} // namespace ListPanelRows
