#pragma once

#include "RecordCollection.h"

#include <QString>
#include <exception>

namespace TW3Lib {

// A recipe's rows that each link one record of another kind (equipment, techniques) by id,
// with notes; a linked record is listed once. Row names the id through `linkedId` and
// `setLinkedId`.
template <class Row, qint32 (Row::*linkedId)() const, void (Row::*setLinkedId)(qint32)>
class RecipeLinkedRows : public RecordCollection<Row>
{
protected:
    using RecordCollection<Row>::RecordCollection;

    // The 1-based position of the first row linking `id`, 0 when none does.
    int positionOfLinked(qint32 id) const
    {
        for (int position = 1; position <= this->Count(); ++position) {
            if ((this->item(position)->*linkedId)() == id)
                return position;
        }
        return 0;
    }

    // The listed row of `id` (flagged rows included) is used again: its flag is cleared, its
    // notes replaced, its order and key kept, and the owner hears the row event with IsNew
    // false. Otherwise a new row at `order` (Count + 1 for 0 or less) under `key` as
    // appendNew says. None after an error.
    Row* addLinked(qint32 id, const QString& notes, qint16 order, QString* key)
    {
        Row* row = nullptr;
        try {
            if (const int listed = positionOfLinked(id); listed > 0) {
                row = this->item(listed);
                row->setToDelete(false);
                (row->*setLinkedId)(id);
                row->setNotes(notes);
                this->raiseOwnerEvent(this->rowEvent(), false, row);
                return row;
            }
            row = new Row();
            row->Init(this->m_application);
            row->setParentObject(this->m_owner);
            row->setOrder(order > 0 ? order : static_cast<qint16>(this->Count() + 1));
            (row->*setLinkedId)(id);
            row->setNotes(notes);
        } catch (const std::exception& error) {
            if (row && this->indexOfItem(row) == 0)
                delete row;
            this->traceError(QStringLiteral("Add"), error);
            return nullptr;
        }
        return static_cast<Row*>(this->appendNew(row, key));
    }
};

} // namespace TW3Lib
