/*
 * Finds the object a dialog opens with in its bag.
 */
#include "DialogBag.h"

namespace Panels::DialogBag {

QObject* openingEntry(Parameters* bag, const char* name)
{
    if (!bag || bag->Count() < 1)
        return nullptr;
    // Items count from 1, so an empty bag is turned away first.
    const Parameter& first = bag->Item(1);
    if (first.Name().compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
        return nullptr;
    return first.Value().value<QObject*>();
}

} // namespace Panels::DialogBag
