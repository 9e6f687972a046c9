#pragma once

#include "LifeGuard.h"
#include "Spreadsheet.h"

#include <QString>
#include <functional>

namespace ImpExp {

// Writes recipes, ingredients and meal plans as spreadsheet rows: all of them into one workbook
// with a sheet per kind, or, when the export writes one file per item, each into its own workbook
// named after it, saved at once.
class SpreadsheetExport
{
public:
    // Told the data kind and name of each item before it is written; true stops that loop.
    using WorkItem = std::function<bool(qint32 kind, const QString& name)>;

    // The loop serves the event loop between items and stops once `owner`, the export it
    // works for, was deleted meanwhile.
    SpreadsheetExport(qint32 exportFile, WorkItem workItem, QObject* owner);

    // Writes the selected items of a kind (twDataRecipes, twDataIngredients or twDataMealPlans,
    // a plan once per calendar day); false with
    // `error` set when an item's own file could not be written.
    bool exportItems(qint32 kind, QString* error);
    // The sheets of the one workbook of the export; none when it writes a file per item or
    // no item was written.
    const QList<Sheet>& sheets() const { return m_sheets; }

private:
    bool saveItemFile(const QString& name, const Sheet& sheet, QString* error) const;

    qint32 m_exportFile;
    WorkItem m_workItem;
    Platform::LifeGuard m_owner;
    QList<Sheet> m_sheets;
};

} // namespace ImpExp
