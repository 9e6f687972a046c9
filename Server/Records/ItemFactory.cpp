#include "ItemFactory.h"

#include <QHash>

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
    static QHash<int, Entry> table;
    return table;
}

} // namespace

void ItemFactory::registerKind(int kind, Maker maker, bool loadEveryId)
{
    kinds().insert(kind, Entry{maker, loadEveryId});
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
