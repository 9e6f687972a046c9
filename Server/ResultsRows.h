#pragma once

#include "Field.h"
#include "Fields.h"
#include "Results.h"
#include "Variant.h"

namespace TW3Lib {

// Calls `visit` with the text of one column and the id of each row of a cached list, in the
// list's order.
template <typename Visit> void forEachRow(TW3Lib::Results* list, const QString& column, Visit visit)
{
    if (!list)
        return;
    for (qint32 position = 1; position <= list->Count(); ++position) {
        KvADO::Fields* row = list->Item(position);
        const KvADO::Field* text = row ? row->Item(column) : nullptr;
        const KvADO::Field* id = row ? row->Item(QStringLiteral("ID")) : nullptr;
        // A row without the value (a unit with no plural) has no word to give.
        if (text && id && !Vb::isNull(text->Value()) && !Vb::isNull(id->Value()))
            visit(Vb::CStr(text->Value()), Vb::CLng(id->Value()));
    }
}

} // namespace TW3Lib
