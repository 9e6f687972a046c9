/*
 * Fills combo boxes from result lists and finds their entries again. FillCombo stores each row's
 * id as the item value, and FindComboItem searches those values for numbers and the texts for
 * anything else. The two search functions answer failure with -1, while RowValue throws, so its
 * callers need a handler.
 */
#include "basCombos.h"

#include "Component.h"
#include "ResultRow.h"
#include "Results.h"
#include "SortedComboBox.h"
#include "Swallowed.h"
#include "Variant.h"

#include <QComboBox>
#include <exception>
#include <stdexcept>

namespace Panels::basCombos {

namespace {

void addEntry(QComboBox* combo, const QString& text, qint32 id)
{
    // A sorting box takes entries through its own AddItem; a plain one appends them.
    if (auto* sorted = qobject_cast<SortedComboBox*>(combo))
        sorted->AddItem(text, id);
    else
        combo->addItem(text, id);
}

int findItemValue(QComboBox* combo, qint32 value, bool ownerDrawn)
{
    for (int position = 0; position < combo->count(); ++position) {
        const qint32 itemValue =
            ownerDrawn
                ? Platform::Component::call(combo, QStringLiteral("ItemData"), {position}).toInt()
                : combo->itemData(position).toInt();
        if (itemValue == value)
            return position;
    }
    return -1;
}

int findText(QComboBox* combo, const QString& text, bool exact)
{
    for (int position = 0; position < combo->count(); ++position) {
        const QString entry = combo->itemText(position);
        if (exact ? entry.compare(text, Qt::CaseInsensitive) == 0
                  : entry.startsWith(text, Qt::CaseInsensitive))
            return position;
    }
    return -1;
}

} // namespace

void FillCombo(QComboBox* combo, TW3Lib::Results* results)
{
    if (!combo)
        return;
    const bool updates = combo->updatesEnabled();
    combo->setUpdatesEnabled(false);
    // Signals stay blocked during clearing and filling, so that listeners do not react to
    // half-filled states.
    combo->blockSignals(true);
    combo->clear();
    // The guard surrounds just the reading of rows, so that an error there still leads to the
    // lines that unblock signals and restore painting.
    Platform::guardLoadStep("fill a list box", "the entries added so far stay", [&] {
        for (auto row = TW3Lib::ResultRow::first(results); row;
             row = TW3Lib::ResultRow::next(results)) {
            const QVariant name = row.value(QStringLiteral("Name"));
            const QVariant id = row.value(QStringLiteral("ID"));
            if (name.isNull() || !name.isValid())
                break; // a row without a name ends the list there
            addEntry(combo, Vb::CStr(name), Vb::CLng(id));
        }
    });
    combo->blockSignals(false);
    combo->setUpdatesEnabled(updates);
}

int FindComboItem(QObject* control, const QVariant& value, bool exact)
{
    try {
        auto* combo = qobject_cast<QComboBox*>(control);
        if (!combo)
            return -1;
        // In an owner-drawn list a value that is not numeric is reported as absent; its texts are
        // not searched.
        if (control->inherits("OwnerDrawComboList"))
            return Vb::isNumeric(value) ? findItemValue(combo, Vb::CLng(value), true) : -1;
        if (Vb::isNumeric(value))
            return findItemValue(combo, Vb::CLng(value), false);
        return findText(combo, Vb::CStr(value), exact);
    } catch (const std::exception&) {
        // A value that cannot be converted, such as a number out of range, counts as not found.
        return -1;
    }
}

QVariant RowValue(TW3Lib::Results* results, const QVariant& index, const QString& column)
{
    const TW3Lib::ResultRow row = TW3Lib::ResultRow::at(results, index);
    if (!row)
        throw std::out_of_range("the list holds no such row");
    return row.value(column);
}

} // namespace Panels::basCombos
