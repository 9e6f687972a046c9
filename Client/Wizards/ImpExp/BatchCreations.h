#pragma once

#include <QString>
#include <QStringList>

namespace ImpExp {

// The lookup rows (units, preparations, categories, …) the import made in its open batch, by
// the names they are looked up by. The application's cached lists hear of a new row through
// the change feed only once the batch commits, so the matchers ask here first: a file that
// names the same new unit twice makes it once. Outside a batch a made row is committed at
// once and nothing is kept here.
class BatchCreations
{
public:
    // An import batch began or ended (committed or undone): what an ended one made is in the
    // cached lists now, or gone.
    static void batchBegan();
    static void batchEnded();

    // A row of an item kind the open batch made, with every name it is found by (compared
    // without regard to case); nothing outside a batch.
    static void add(int itemType, qint32 id, const QStringList& names);
    // The first row of the kind made under a name equal to the text; 0 for none. Its first
    // name is handed back when asked for.
    static qint32 named(int itemType, const QString& text, QString* name = nullptr);
    // The row of the kind whose first name contains the text and comes first by that name;
    // 0 for none. The name is handed back for ordering it among the cached list's rows.
    static qint32 containing(int itemType, const QString& text, QString* name = nullptr);
    // Forgets the rows kept (a run starts).
    static void clear();
};

} // namespace ImpExp
