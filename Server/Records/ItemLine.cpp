/*
 * Ties a line to its item: the line's type selects a kind, the kind's column gives the id, and the
 * record loaded from it is cached until the id changes or the row is loaded anew. Types without a
 * kind get a number of their own.
 */
#include "ItemLine.h"

#include <QDateTime>

namespace TW3Lib {

ItemLine::ItemLine(QObject* parent) : ChildRecord(parent) {}

ItemLine::~ItemLine() = default;

qint32 ItemLine::nextTextItemID()
{
    static qint32 last = 0;
    const auto tick = static_cast<qint32>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
    // With last at 1000, ticks of 1000 and of 900 both give 1001.
    last = tick > last ? tick : last + 1;
    return last;
}

const ItemLine::ItemKind* ItemLine::itemKind(int type) const
{
    for (const ItemKind& kind : itemKinds()) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

QObject* ItemLine::Item()
{
    try {
        if (m_item)
            return m_item.get();
        if (const ItemKind* kind = itemKind(ItemType()))
            m_item = kind->load(*this, read<qint32>(kind->column));
        return m_item.get();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Item"), error);
        m_item.reset();
        return nullptr;
    }
}

qint32 ItemLine::ItemID() const
{
    if (const ItemKind* kind = itemKind(ItemType()))
        return read<qint32>(kind->column);
    if (m_textItemId == 0)
        m_textItemId = nextTextItemID();
    return m_textItemId;
}

void ItemLine::writeItemColumn(const RecordColumn& column, qint32 id)
{
    // The old id must be compared before write replaces it; id 0 drops the item even when the
    // column already holds 0.
    if (id == 0 || id != read<qint32>(column))
        m_item.reset();
    write(column, id);
}

} // namespace TW3Lib
