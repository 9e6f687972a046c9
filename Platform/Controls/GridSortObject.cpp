/*
 * Stores a grid's sort keys as a list that callers number from 1. Reads go through key(), which
 * throws for an index outside the list, and writes through keyForWrite(), which grows the list
 * instead. The sorting itself is not done here.
 */
#include "GridSortObject.h"

#include "KvError.h"

namespace {
const QString kSortObjectSource = QStringLiteral("vbalGrid.SortObject");
}

GridSortObject::GridSortObject(QObject* parent) : QObject(parent) {}

void GridSortObject::Clear()
{
    m_keys.clear();
}

void GridSortObject::setCount(int count)
{
    if (count < 0)
        throw KvError::invalidProcedureCall(kSortObjectSource);
    // Keys added by growing start as column 0, ascending, text; shrinking drops the last ones.
    m_keys.resize(count);
}

const GridSortObject::Key& GridSortObject::key(int index) const
{
    if (index < 1 || index > m_keys.size())
        throw KvError::subscriptOutOfRange(kSortObjectSource);
    return m_keys[index - 1];
}

GridSortObject::Key& GridSortObject::keyForWrite(int index)
{
    if (index < 1)
        throw KvError::subscriptOutOfRange(kSortObjectSource);
    // Writing key 3 of an empty list also creates keys 1 and 2 with default values.
    if (index > m_keys.size())
        m_keys.resize(index);
    return m_keys[index - 1];
}

int GridSortObject::SortColumn(int index) const
{
    return key(index).column;
}

void GridSortObject::setSortColumn(int index, int column)
{
    keyForWrite(index).column = column;
}

int GridSortObject::SortOrder(int index) const
{
    return key(index).order;
}

void GridSortObject::setSortOrder(int index, int order)
{
    keyForWrite(index).order = order;
}

int GridSortObject::SortType(int index) const
{
    return key(index).type;
}

void GridSortObject::setSortType(int index, int type)
{
    keyForWrite(index).type = type;
}
