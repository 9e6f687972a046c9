#include "DistributionList.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::DistributionList, TW3Lib::DistributionList);

namespace TW3Lib {

DistributionList::DistributionList(QObject* parent) : MainRecord(parent) {}

bool DistributionList::Load(qint32 ID)
{
    return MainRecord::Load(ID) == twRecordSuccess;
}

bool DistributionList::validate()
{
    return validateName(twErrDistributionListNoName);
}

} // namespace TW3Lib
