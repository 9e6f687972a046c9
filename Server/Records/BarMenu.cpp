#include "BarMenu.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::BarMenu, TW3Lib::BarMenu);

namespace TW3Lib {

BarMenu::BarMenu(QObject* parent) : MainRecord(parent) {}

bool BarMenu::Load(qint32 ID)
{
    return MainRecord::Load(ID) == twRecordSuccess;
}

bool BarMenu::validate()
{
    return validateName(twErrBarMenuNoName);
}

} // namespace TW3Lib
