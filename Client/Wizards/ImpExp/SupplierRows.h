#pragma once

#include <QList>
#include <QString>

class QObject;

namespace ImpExp {

// Writes the suppliers that a contacts import left in a grid: one transaction per row, a row
// whose supplier name exists already is passed over, and the row's ingredients text becomes
// the supplier's ingredient prices.
class SupplierRows
{
public:
    struct Entry
    {
        QString name;
        QString cost;
    };

    // False when writing ended on an error: the row in hand is rolled back, the rows before it
    // stay, and `error` says why (also shown in a message box).
    static bool importFromGrid(QObject* grid, QString& error);

    // The entries "name (label: cost)" of an ingredients text; false when an entry's ")"
    // stands before its colon.
    static bool parseIngredients(const QString& cell, QList<Entry>& entries);
};

} // namespace ImpExp
