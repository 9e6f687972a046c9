#pragma once

#include <QStringList>

namespace Panels {
class ResultsModel;
}

// A list panel's rows as a test reads them; rows count from 0, as the list's model does.
namespace ListPanelRows {

// A field's values, row by row.
QStringList values(const Panels::ResultsModel& model, const QString& field);
// What the list shows in a column on the first row whose `field` holds `value`; "<no row>"
// when no row does.
QString shown(const Panels::ResultsModel& model, const QString& field, const QString& value,
              int column);

} // namespace ListPanelRows
