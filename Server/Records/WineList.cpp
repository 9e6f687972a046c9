/*
 * Ties the wine list record to its item kind and narrows the base record's load status to found or
 * not.
 */
#include "WineList.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::WineList, TW3Lib::WineList);

namespace TW3Lib {

WineList::WineList(QObject* parent) : MainRecord(parent) {}

bool WineList::Load(qint32 ID)
{
    return MainRecord::Load(ID) == twRecordSuccess;
}

bool WineList::validate()
{
    return validateName(twErrWineListNoName);
}

} // namespace TW3Lib
