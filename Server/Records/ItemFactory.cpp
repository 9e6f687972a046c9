/*
 * Maps item kinds to maker functions, and record classes back to their kinds, in two tables that
 * static registrations fill at load time and lookups then read.
 */
#include "ItemFactory.h"

#include <QHash>
#include <QObject>

namespace TW3Lib {

namespace {

struct Entry
{
    ItemFactory::Maker maker = nullptr;
    bool loadEveryId = false;
};

// Filled while the library loads, by the registrations of the record classes.
QHash<int, Entry>& kinds()
{
    // A static local is built on first use, so registrations may run in whatever order the source
    // files are initialised.
    static QHash<int, Entry> table;
    return table;
}

// The registered classes, for kindOf.
QHash<const QMetaObject*, int>& kindsByType()
{
    static QHash<const QMetaObject*, int> table;
    return table;
}

} // namespace

void ItemFactory::registerKind(int kind, Maker maker, bool loadEveryId, const QMetaObject* type)
{
    kinds().insert(kind, Entry{maker, loadEveryId});
    if (type)
        kindsByType().insert(type, kind);
}

int ItemFactory::kindOf(const QObject* record)
{
    // Matches the exact meta-object: a subclass with an unregistered one of its own gives 0.
    return record ? kindsByType().value(record->metaObject(), 0) : 0;
}

bool ItemFactory::isKnown(int kind)
{
    return kinds().contains(kind);
}

QObject* ItemFactory::make(int kind, Application* application, qint32 id)
{
    const auto found = kinds().constFind(kind);
    if (found == kinds().constEnd() || !found->maker)
        return nullptr;
    return found->maker(application, id, id > 0 || found->loadEveryId);
}

} // namespace TW3Lib
