#include "ShoppingList.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::ShoppingList, TW3Lib::ShoppingList);

namespace TW3Lib {

ShoppingList::ShoppingList(QObject* parent) : MainRecord(parent) {}

bool ShoppingList::validate()
{
    return validateName(twErrShoppingNoName);
}

} // namespace TW3Lib
