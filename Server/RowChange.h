#pragma once

#include <QPointer>
#include <QString>

namespace TW3Lib {

class Results;

// One row a transaction wrote, as the change feed hands it on: the record's table, the list
// view its lists read it from, and its id.
struct RowChange
{
    enum Kind { Added, Changed, Removed };

    QString table;
    QString view;
    qint32 id = 0;
    Kind kind = Changed;
    // The list the saved record was handed: it follows the row even when it does not read the
    // view as a whole.
    QPointer<TW3Lib::Results> shownIn;
};

} // namespace TW3Lib
