#pragma once

#include <QVariant>

class QComboBox;
class QObject;

namespace TW3Lib {
class Results;
}

namespace Panels {

// Drop-down lists filled from the lookup lists of the business library and found again by
// record id or text.
namespace basCombos {

// Empties the combo box and adds every row's "Name" with its "ID" as item value, in the
// order of the rows (a sorting box orders them by text). A row without a name ends the
// filling there; the box paints again afterwards in every case.
void FillCombo(QComboBox* combo, TW3Lib::Results* results);

// The position of an entry, -1 when absent. A number (or text that reads as one) is looked
// for among the item values; other text among the entries, from the top, ignoring case:
// equal to it with `exact`, else beginning with it.
int FindComboItem(QObject* control, const QVariant& value, bool exact = false);

// A column of one row of a list, so that panels read rows without the database layer; a row
// or column that is not there raises, as the row itself would.
QVariant RowValue(TW3Lib::Results* results, const QVariant& index, const QString& column);

} // namespace basCombos
} // namespace Panels
