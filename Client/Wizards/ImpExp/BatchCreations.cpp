/*
 * Keeps one program-wide list of created rows and searches it by item kind and name. Beginning and
 * ending a batch both empty the list and switch the flag that add() obeys, so rows never pass from
 * one batch to the next.
 */
#include "BatchCreations.h"

#include <QList>

namespace ImpExp {

namespace {

struct CreatedRow
{
    int itemType;
    qint32 id;
    QStringList names;
};

QList<CreatedRow>& createdRows()
{
    static QList<CreatedRow> rows;
    return rows;
}

bool& batchOpen()
{
    static bool open = false;
    return open;
}

} // namespace

void BatchCreations::batchBegan()
{
    createdRows().clear();
    batchOpen() = true;
}

void BatchCreations::batchEnded()
{
    createdRows().clear();
    batchOpen() = false;
}

void BatchCreations::add(int itemType, qint32 id, const QStringList& names)
{
    // Requiring a name lets the searches call first() unchecked, and a positive id keeps 0 free to
    // mean none.
    if (batchOpen() && id > 0 && !names.isEmpty())
        createdRows().append(CreatedRow{itemType, id, names});
}

qint32 BatchCreations::named(int itemType, const QString& text, QString* name)
{
    for (const CreatedRow& row : std::as_const(createdRows())) {
        if (row.itemType != itemType || !row.names.contains(text, Qt::CaseInsensitive))
            continue;
        // The first name is handed back even when the text matched a later one.
        if (name)
            *name = row.names.first();
        return row.id;
    }
    return 0;
}

qint32 BatchCreations::containing(int itemType, const QString& text, QString* name)
{
    const CreatedRow* first = nullptr;
    for (const CreatedRow& row : std::as_const(createdRows())) {
        // Only the first name is searched, unlike in named(), which compares all of them.
        if (row.itemType != itemType || !row.names.first().contains(text, Qt::CaseInsensitive))
            continue;
        // The cached list is kept in name order: the batch's rows are taken in the same.
        if (!first || row.names.first().compare(first->names.first(), Qt::CaseInsensitive) < 0)
            first = &row;
    }
    if (first && name)
        *name = first->names.first();
    return first ? first->id : 0;
}

void BatchCreations::clear()
{
    // The batch flag is untouched, so an open batch goes on collecting.
    createdRows().clear();
}

} // namespace ImpExp
