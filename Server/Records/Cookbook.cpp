#include "Cookbook.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Cookbook, TW3Lib::Cookbook);

namespace TW3Lib {

Cookbook::Cookbook(QObject* parent) : MainRecord(parent) {}

bool Cookbook::validate()
{
    return validateName(twErrCookbookNoName);
}

} // namespace TW3Lib
